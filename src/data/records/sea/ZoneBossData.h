#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The boss that guards an area of the sea. Its name and descriptions are terms.
struct ZoneBossData {
    std::string id;
    std::string zoneObjectId;
    /// How close the player must sail to find it.
    float discoverProximity = 0;
    std::string onDiscoverTutorialTriggerId;
    /// The stats it takes on once found.
    std::string postDiscoverStatId;
    std::string rewardObjectId;
    std::string name;
    std::string description;
    std::string inactiveDescription;
    std::string activeCloudIcon;
    std::string inactiveCloudIcon;
    std::string mapIcon;

    JSON_RECORD(ZoneBossData, id, zoneObjectId, discoverProximity, onDiscoverTutorialTriggerId, postDiscoverStatId,
                rewardObjectId, name, description, inactiveDescription, activeCloudIcon, inactiveCloudIcon, mapIcon);
};

TABLE_ROOT(ZoneBossesDataRoot, ZoneBossData);

}  // namespace brinehold
