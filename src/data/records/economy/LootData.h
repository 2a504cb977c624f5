#pragma once

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A loot table: certain rewards, one draw among other tables, and further tables that always count.
struct LootData {
    std::string lootId;
    /// Superseded by the two pirate levels.
    int minShipLevel = 0;
    int minPirateLevel = 0;
    /// 0 for no limit.
    int maxPirateLevel = 0;
    std::string type;
    /// Object ids and amounts.
    std::vector<std::pair<std::string, int>> guaranteedObjectLoot;
    /// Loot ids and weights.
    std::vector<std::pair<std::string, int>> chanceLootId;
    std::vector<std::string> guaranteedLootId;

    /// The highest pirate level that gets this loot.
    int MaxPirateLevel() const { return maxPirateLevel >= 1 ? maxPirateLevel : std::numeric_limits<int>::max(); }

    JSON_RECORD(LootData, lootId, minShipLevel, minPirateLevel, maxPirateLevel, type, guaranteedObjectLoot,
                chanceLootId, guaranteedLootId);
};

TABLE_ROOT(LootDataRoot, LootData);

}  // namespace brinehold
