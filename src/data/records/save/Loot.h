#pragma once

#include <string>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// An amount of one object, as drawn from a loot table.
struct Loot {
    /// The table it came from.
    std::string lootId;
    std::string objectId;
    int amount = 0;
    /// The duration in seconds, for a timed reward.
    int optional = 0;
    bool isBonus = false;

    JSON_RECORD(Loot, lootId, objectId, amount, optional, isBonus);
};

}  // namespace brinehold
