#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The fight against the fort that holds an island.
struct FortArenaData {
    std::string id;
    /// The map.
    std::string tiledArena;
    int fortHp = 0;
    /// Equipment ids and levels.
    std::vector<std::pair<std::string, int>> fortEquipment;
    /// The defenders.
    std::vector<std::string> ships;
    float weaponsDifficultyMultiplier = 0;
    float armorsDifficultyMultiplier = 0;
    float hpDifficultyMultiplier = 0;
    int recommendedPirateLevel = 0;
    /// The fort's zone object.
    std::string fortId;
    std::string fortTribeIcon;
    std::string fortArenaTutorialTrigger;

    JSON_RECORD(FortArenaData, id, tiledArena, fortHp, fortEquipment, ships, weaponsDifficultyMultiplier,
                armorsDifficultyMultiplier, hpDifficultyMultiplier, recommendedPirateLevel, fortId, fortTribeIcon,
                fortArenaTutorialTrigger);
};

TABLE_ROOT(FortArenasDataRoot, FortArenaData);

}  // namespace brinehold
