/*
 * Rolls a loot table into a list of concrete rewards. BuildLootFromData checks the player's level,
 * then joins the table's own objects, all its guaranteed tables and one table drawn by weight.
 * Nested tables go back through BuildLootFromData, so each is checked in turn. The multiplier is
 * handed down unchanged and applied only where an object's amount is set.
 */
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/economy/LootData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace brinehold {

bool RewardService::IsUserBetweenLootMinMaxLevelRequired(const Ref<LootData>& lootData) {
    if (!lootData) {
        return false;
    }
    const int pirateLevel = runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
    // Both bounds are inclusive: a range of 3 to 5 admits levels 3 and 5 but not 6.
    return lootData->minPirateLevel <= pirateLevel && pirateLevel <= lootData->MaxPirateLevel();
}

std::vector<Loot> RewardService::BuildLootFromData(const Ref<LootData>& lootData, float amountMultiplier) {
    if (!IsUserBetweenLootMinMaxLevelRequired(lootData)) {
        return {};
    }
    std::vector<Loot> loot = BuildLootFromGuaranteedList(lootData, amountMultiplier);
    Lists::AddRange(loot, BuildLootFromGuaranteedLootIds(lootData, amountMultiplier));
    Lists::AddRange(loot, BuildLootFromChanceList(lootData, amountMultiplier));
    return loot;
}

std::vector<Loot> RewardService::BuildLootFromGuaranteedList(const Ref<LootData>& lootData, float amountMultiplier) {
    std::vector<Loot> loot;
    for (const auto& [key, count] : lootData->guaranteedObjectLoot) {
        if (count < 1) {
            continue;
        }
        // A key may name a crew tier instead of an object. An empty tier means that it is an
        // object, whose count is scaled and rounded: 3 times 1.25 is 3.75, which gives 4.
        const std::vector<Ref<CrewMemberData>> tier = dataProviderSystem->GetCrewMembersDataInTier(key);
        if (tier.empty()) {
            const int amount = Numbers::RoundToInt(static_cast<float>(count) * amountMultiplier);
            loot.push_back({.lootId = lootData->lootId, .objectId = key, .amount = amount});
            continue;
        }
        // Each draw is independent, so the same crew member can come up twice. The multiplier does
        // not apply to crew.
        for (int drawn = 0; drawn < count; ++drawn) {
            loot.push_back({.lootId = lootData->lootId, .objectId = Random::Pick(tier)->objectId, .amount = 1});
        }
    }
    return loot;
}

std::vector<Loot> RewardService::BuildLootFromGuaranteedLootIds(const Ref<LootData>& lootData, float amountMultiplier) {
    std::vector<Loot> loot;
    for (const std::string& lootId : lootData->guaranteedLootId) {
        Lists::AddRange(loot, BuildLootFromData(dataProviderSystem->GetLootData(lootId), amountMultiplier));
    }
    return loot;
}

std::vector<Loot> RewardService::BuildLootFromChanceList(const Ref<LootData>& lootData, float amountMultiplier) {
    std::vector<Ref<LootData>> tables;
    std::vector<int> weights;
    // The two lists stay parallel, since the drawn index is used for both. Filtering first shares
    // a closed table's weight among the rest: of weights 50, 30 and 20 with the 30 closed, the
    // total is 70 and the chances are 50 and 20 in 70.
    for (const auto& [lootId, weight] : lootData->chanceLootId) {
        const Ref<LootData> table = dataProviderSystem->GetLootData(lootId);
        if (weight >= 1 && IsUserBetweenLootMinMaxLevelRequired(table)) {
            tables.push_back(table);
            weights.push_back(weight);
        }
    }
    // IndexOfDraw needs at least one weight: with none, size() - 1 would wrap around and at()
    // would throw.
    if (tables.empty()) {
        return {};
    }
    const float total = Lists::Sum(weights, [](int weight) { return static_cast<float>(weight); });
    return BuildLootFromData(tables.at(IndexOfDraw(weights, Random::Range(0.0f, total))), amountMultiplier);
}

// Finds the first weight whose running sum exceeds the draw. For weights 50 and 20, a draw of 49
// gives index 0, 50 gives index 1, and 70 leaves the loop and gives the last index, 1.
std::size_t RewardService::IndexOfDraw(const std::vector<int>& weights, float draw) {
    float runningSum = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        runningSum += static_cast<float>(weights.at(index));
        if (draw < runningSum) {
            return index;
        }
    }
    // The total itself can be drawn, and must not cost the player the reward.
    return weights.size() - 1;
}

}  // namespace brinehold
