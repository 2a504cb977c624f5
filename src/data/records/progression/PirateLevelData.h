#pragma once

#include <string>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One pirate level. Levels start at 0, and the highest has no row because nothing follows it.
struct PirateLevelData {
    int pirateLevel = 0;
    /// Experience needed to leave this level.
    int levelUpXp = 0;
    std::vector<std::string> hints;
    float enemyDamageScale = 0;
    float enemyHPScale = 0;
    float enemyResistScale = 0;
    int amountMatchmakingOpponents = 0;
    /// Seconds before enemies at sea come back.
    float baseGroupSpawnerTime = 0;

    JSON_RECORD(PirateLevelData, pirateLevel, levelUpXp, hints, enemyDamageScale, enemyHPScale, enemyResistScale,
                amountMatchmakingOpponents, baseGroupSpawnerTime);
};

TABLE_ROOT(PirateLevelDataRoot, PirateLevelData);

}  // namespace brinehold
