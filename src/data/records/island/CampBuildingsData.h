#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A building that every player of a given level should have in the camp. Lost ones are restored from these rows.
struct CampBuildingsData {
    std::string objectId;
    /// The cloud that hides it until then.
    std::string cloudId;
    int pirateLevel = 0;
    int positionX = 0;
    int positionY = 0;
    bool isMultipleCellSize = false;
    bool isConverter = false;

    JSON_RECORD(CampBuildingsData, objectId, cloudId, pirateLevel, positionX, positionY, isMultipleCellSize,
                isConverter);
};

TABLE_ROOT(CampBuildingsDataRoot, CampBuildingsData);

}  // namespace brinehold
