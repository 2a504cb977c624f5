/*
 * Tells what a loot table can hold without drawing from it. Tables refer to others by id, so the
 * methods look those up and call themselves on them, and a null table ends the descent with an
 * empty or false answer. Item lists are merged by object id, and the level checks share their rule
 * with the actual rolls.
 */
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/economy/LootData.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

// Sums amounts by id and drops those below 1: adding {a: 3, b: 0} to {a: 5} gives {a: 8}, with no
// entry for b.
template <class Amounts>
void AddAmounts(RewardService::Items& items, const Amounts& more) {
    for (const auto& [id, amount] : more) {
        if (amount >= 1) {
            items[id] += amount;
        }
    }
}

}  // namespace

// Only nested tables are checked against the player's level; the table passed in is taken as it
// is. An id without a table fails that check, or comes back empty from the recursion when the
// check is skipped.
RewardService::Items RewardService::GetLootGuaranteedItems(const Ref<LootData>& lootData, bool ignoreLevelCheck) {
    if (!lootData) {
        return {};
    }
    Items items;
    AddAmounts(items, lootData->guaranteedObjectLoot);
    for (const std::string& lootId : lootData->guaranteedLootId) {
        const Ref<LootData> table = dataProviderSystem->GetLootData(lootId);
        if (ignoreLevelCheck || IsUserBetweenLootMinMaxLevelRequired(table)) {
            AddAmounts(items, GetLootGuaranteedItems(table, ignoreLevelCheck));
        }
    }
    return items;
}

RewardService::Items RewardService::GetLootChancedItems(const Ref<LootData>& lootData, bool ignoreLevelCheck) {
    if (!lootData) {
        return {};
    }
    Items items;
    // Once a table is drawn, its own objects are certain, so they go in whole. The recursion adds
    // what its nested tables hold.
    const auto addTable = [&](const Ref<LootData>& table) {
        if (table) {
            AddAmounts(items, table->guaranteedObjectLoot);
            AddAmounts(items, GetLootChancedItems(table, ignoreLevelCheck));
        }
    };
    for (const auto& [lootId, weight] : lootData->chanceLootId) {
        const Ref<LootData> table = dataProviderSystem->GetLootData(lootId);
        // A weight below 1 can never be drawn by BuildLootFromChanceList, so it is not shown
        // either. The weight only decides this and does not scale the amounts.
        if (weight >= 1 && (ignoreLevelCheck || IsUserBetweenLootMinMaxLevelRequired(table))) {
            addTable(table);
        }
    }
    for (const std::string& lootId : lootData->guaranteedLootId) {
        addTable(dataProviderSystem->GetLootData(lootId));
    }
    return items;
}

std::vector<std::string> RewardService::GetUniqueLootDataItemIds(const Ref<LootData>& lootData) {
    // Items are keyed by id, so an object found in several tables is listed once.
    return GetLootDataItems(lootData).Keys();
}

RewardService::Items RewardService::GetLootDataItems(const Ref<LootData>& lootData) {
    Items items = GetLootChancedItems(lootData);
    AddAmounts(items, GetLootGuaranteedItems(lootData));
    return items;
}

bool RewardService::DoesLootContainGuaranteedRewards(const Ref<LootData>& lootData) {
    if (!lootData) {
        return false;
    }
    // Looks at how the tables are built, with no check of the player's level.
    const auto guaranteesRewards = [this](const std::string& lootId) {
        return DoesLootContainGuaranteedRewards(dataProviderSystem->GetLootData(lootId));
    };
    return !lootData->guaranteedObjectLoot.empty() || Lists::Any(lootData->guaranteedLootId, guaranteesRewards);
}

bool RewardService::DoesLootContainChanceRewards(const Ref<LootData>& lootData) {
    if (!lootData) {
        return false;
    }
    const auto isOrHoldsChance = [this](const std::pair<std::string, int>& chance) {
        const Ref<LootData> table = dataProviderSystem->GetLootData(chance.first);
        return IsUserBetweenLootMinMaxLevelRequired(table) || DoesLootContainChanceRewards(table);
    };
    // A guaranteed table is no chance in itself, so it must hold one further down. It must also be
    // open to the player, as a roll takes nothing from a closed one.
    const auto isOpenAndHoldsChance = [this](const std::string& lootId) {
        const Ref<LootData> table = dataProviderSystem->GetLootData(lootId);
        return IsUserBetweenLootMinMaxLevelRequired(table) && DoesLootContainChanceRewards(table);
    };
    return Lists::Any(lootData->chanceLootId, isOrHoldsChance) ||
           Lists::Any(lootData->guaranteedLootId, isOpenAndHoldsChance);
}

}  // namespace brinehold
