#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// What the trade fleet pays from a pirate level on.
struct TradeFleetLootData {
    /// A loot id.
    std::string id;
    int pirateLevel = 0;
    float multiplier = 0;

    JSON_RECORD(TradeFleetLootData, id, pirateLevel, multiplier);
};

TABLE_ROOT(TradeFleetLootDataRoot, TradeFleetLootData);

}  // namespace brinehold
