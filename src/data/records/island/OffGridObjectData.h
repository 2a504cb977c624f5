#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One level of a ship part that takes up no cell, such as the sails or the bowsprit.
struct OffGridObjectData {
    std::string objectId;
    int level = 0;
    std::string typeId;
    /// The view. Tables call it "template".
    std::string viewTemplate;
    /// The order that upgrades it.
    std::string orderListId;
    int addedBaseHP = 0;
    float addedBaseSpeed = 0;
    int addedCrewSize = 0;

    JSON_RECORD(OffGridObjectData, objectId, level, typeId, (viewTemplate, "template"), orderListId, addedBaseHP,
                addedBaseSpeed, addedCrewSize);
};

TABLE_ROOT(OffGridObjectDataRoot, OffGridObjectData);

}  // namespace brinehold
