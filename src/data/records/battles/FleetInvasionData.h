#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// How hard an invasion is, and what it pays, for fleets of a given size.
struct FleetInvasionData {
    std::string id;
    /// Applies from this sum of the members' levels on.
    int totalPirateLevel = 0;
    float weaponsDifficultyMultiplier = 0;
    float armorsDifficultyMultiplier = 0;
    float hpDifficultyMultiplier = 0;
    /// Reward ids and amounts.
    std::vector<std::pair<std::string, int>> reward;

    JSON_RECORD(FleetInvasionData, id, totalPirateLevel, weaponsDifficultyMultiplier, armorsDifficultyMultiplier,
                hpDifficultyMultiplier, reward);
};

TABLE_ROOT(FleetInvasionDataRoot, FleetInvasionData);

}  // namespace brinehold
