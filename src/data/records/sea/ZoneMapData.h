#pragma once

#include <string>

#include "app/base/values/IntVector2.h"
#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One area of a sea zone, hidden under a cloud until the player unlocks it.
struct ZoneMapData {
    std::string zoneLevelId;
    int pirateLevel = 0;
    /// The map layer that holds the area's objects.
    std::string layerId;
    /// The zone object that covers it.
    std::string areaCloudId;
    /// In cells.
    IntVector2 cloudSize;
    /// Only loaded by the debug tools.
    bool isDebug = false;
    std::string zoneBossId;

    JSON_RECORD(ZoneMapData, zoneLevelId, pirateLevel, layerId, areaCloudId, cloudSize, isDebug, zoneBossId);
};

TABLE_ROOT(ZoneMapDataRoot, ZoneMapData);

}  // namespace brinehold
