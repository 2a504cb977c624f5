#pragma once

#include <vector>

#include "data/records/save/Loot.h"
#include "platform/core/Ref.h"
namespace brinehold {

struct LootData;

/// Rolls loot tables and hands out rewards.
// TODO(commands): everything.
class RewardService {
public:
    std::vector<Loot> BuildLootFromData(const Ref<LootData>& /*lootData*/, float /*amountMultiplier*/) { return {}; }
};

}  // namespace brinehold
