#pragma once

#include <string>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// What every kind of object in the world has in common.
struct ObjectData {
    /// Unique among objects; maps, orders, loot and commands refer to it.
    std::string objectId;
    /// Shared by the tiers of a merge chain.
    std::string typeId;
    /// The view. Tables call it "template".
    std::string viewTemplate;

    JSON_RECORD(ObjectData, objectId, typeId, (viewTemplate, "template"));
};

}  // namespace brinehold
