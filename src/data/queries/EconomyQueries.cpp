/*
 * Answers lookups in the economy tables: merge combos, orders, trade fleets, salvage, depots, loot
 * and commands. Most methods pass one key and one member pointer to the shared `tables`, and their
 * callers have to expect a null row. The others add a rule of their own, such as a filter before a
 * weighted draw, the best row at or below a level, or a chain of ids from a grid object to its
 * loot. The discovery methods work on the runtime progression record instead, and Discover is the
 * one that changes it.
 */
#include "analytics/errors/ErrorReporting.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/StaticTables.h"
#include "data/records/commands/CommandData.h"
#include "data/records/common/WeightedDraw.h"
#include "data/records/economy/DepotData.h"
#include "data/records/economy/ListOfTypeOrderListData.h"
#include "data/records/economy/LootData.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/economy/TradeFleetLootData.h"
#include "data/records/economy/TradeFleetOrderData.h"
#include "data/records/equipment/SalvageLevelResultsData.h"
#include "data/records/equipment/SalvageLevelSpecialtyRangeResultsData.h"
#include "data/records/equipment/SalvageTierResultsData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/island/MergeComboData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "platform/core/Lists.h"

namespace brinehold {

Ref<MergeComboData> DataProviderSystem::GetMergeComboDataForInput(const std::string& input) {
    return tables->Find<MergeComboDataRoot>(Constants::DB_KEY_MERGE_COMBO_DATA_ROOT, &MergeComboData::selected, input);
}

// Different inputs may lead to the same output, so this gives a list where the lookup by input
// gives a single row.
std::vector<Ref<MergeComboData>> DataProviderSystem::GetMergeComboDataForOutput(const std::string& output) {
    return tables->ScanAll<MergeComboDataRoot>(Constants::DB_KEY_MERGE_COMBO_DATA_ROOT, &MergeComboData::output,
                                               output);
}

// A combo row alone isn't enough: one with an empty output counts as not mergeable, just like an
// input without a row.
bool DataProviderSystem::CanMerge(const std::string& input) {
    const Ref<MergeComboData> combo = GetMergeComboDataForInput(input);
    return combo && !combo->output.empty();
}

bool DataProviderSystem::Discover(const std::string& item) {
    // Testing first keeps `discoveredItems` free of repeats and makes the result tell the caller
    // whether this was the first discovery.
    if (HasDiscovered(item)) {
        return false;
    }
    runtimeProgressionDataService->GetRuntimeProgressionData()->discoveredItems.push_back(item);
    LogWrapper::DebugLog("Discovered item: " + item);
    return true;
}

bool DataProviderSystem::HasDiscovered(const std::string& item) {
    return Lists::Contains(runtimeProgressionDataService->GetRuntimeProgressionData()->discoveredItems, item);
}

Ref<OrderListData> DataProviderSystem::GetOrderListData(const std::string& orderListId) {
    return tables->Find<OrderListDataRoot>(Constants::DB_KEY_ORDER_LIST_DATA_ROOT, &OrderListData::id, orderListId);
}

Ref<ListOfTypeOrderListData> DataProviderSystem::GetListOfTypeOrderListData(const std::string& listId) {
    return tables->Find<ListOfTypeOrderListDataRoot>(Constants::DB_KEY_LIST_ORDER_LIST_DATA_ROOT,
                                                     &ListOfTypeOrderListData::id, listId);
}

Ref<TradeFleetOrderData> DataProviderSystem::GetTradeFleetOrderData(const std::string& id) {
    return tables->Find<TradeFleetOrderDataRoot>(Constants::DB_KEY_TRADE_FLEET_ORDER_DATA_ROOT,
                                                 &TradeFleetOrderData::id, id);
}

// Draws among the orders that pass all three tests. With `pirateLevel` 5 and `orderListMaxAmount`
// 3, an order of level 4 with two object lines and one type line stays in, as 3 <= 3; one more
// type line makes 4 and drops it. The filter may leave nothing, and DrawByWeight then receives an
// empty list.
Ref<TradeFleetOrderData> DataProviderSystem::GetWeightedTradeFleetOrderData(int pirateLevel, int orderListMaxAmount,
                                                                            const std::vector<std::string>& ignoreIds) {
    const auto& orders = tables->Rows<TradeFleetOrderDataRoot>(Constants::DB_KEY_TRADE_FLEET_ORDER_DATA_ROOT);
    return DrawByWeight(Lists::Where(orders, [&](const Ref<TradeFleetOrderData>& order) {
        // The signed sizes keep the comparison with the int limit signed, so a negative limit
        // rules out every order instead of turning into a huge unsigned number.
        const auto lines = std::ssize(order->objectOrderList) + std::ssize(order->typeOrderList);
        return !Lists::Contains(ignoreIds, order->id) && order->pirateLevel <= pirateLevel &&
               lines <= orderListMaxAmount;
    }));
}

// Picks the row with the highest level that doesn't exceed `pirateLevel`. With rows for 1, 5 and
// 10, a level of 7 first takes 1, then replaces it with 5 and rejects 10. A level below the lowest
// row gives null.
Ref<TradeFleetLootData> DataProviderSystem::GetTradeFleetLootData(int pirateLevel) {
    Ref<TradeFleetLootData> best;
    for (const auto& loot : tables->Rows<TradeFleetLootDataRoot>(Constants::DB_KEY_TRADE_FLEET_LOOT_DATA_ROOT)) {
        // The rows needn't be sorted, because each is compared with the best so far. Of two rows
        // with the same level the earlier one stays, as the comparison is strict.
        if (loot->pirateLevel <= pirateLevel && (!best || loot->pirateLevel > best->pirateLevel)) {
            best = loot;
        }
    }
    return best;
}

Ref<SalvageLevelResultsData> DataProviderSystem::GetSalvageResultsForLevel(int level) {
    return tables->Scan<SalvageLevelResultsDataRoot>(Constants::DB_KEY_SALVAGE_LEVEL_RESULTS_DATA_ROOT,
                                                     &SalvageLevelResultsData::equipmentLevel, level);
}

Ref<SalvageLevelSpecialtyRangeResultsData> DataProviderSystem::GetSalvageSpecialtyRangeResultsForLevel(
    EquipmentSpecialtyType specialty, int level) {
    const auto& results = tables->Rows<SalvageLevelSpecialtyRangeResultsDataRoot>(
        Constants::DB_KEY_SALVAGE_LEVEL_SPECIALTY_RANGE_RESULTS_DATA_ROOT);
    // Both the specialty and the range have to match. Where ranges of one specialty overlap, a
    // single row is still returned, so the ranges should be kept apart in the table.
    return Lists::FindFirst(results, [&](const auto& result) {
        return result->specialtyType == specialty && result->equipmentLevelRange.WithinRange(level);
    });
}

Ref<SalvageTierResultsData> DataProviderSystem::GetSalvageResultsForTierSpecialty(const std::string& tierSpecialty) {
    return tables->Find<SalvageTierResultsDataRoot>(Constants::DB_KEY_SALVAGE_TIER_RESULTS_DATA_ROOT,
                                                    &SalvageTierResultsData::tierSpecialty, tierSpecialty);
}

// The row count serves as the highest level, which relies on levels that run from 1 without gaps:
// rows for 1, 2 and 3 give 3. GetDepotData matches the `Level` field instead, so a gap would make
// the two disagree.
int DataProviderSystem::GetMaxDepotLevel() {
    return static_cast<int>(tables->Rows<DepotsDataRoot>(Constants::DB_KEY_DEPOTS_DATA_ROOT).size());
}

Ref<DepotData> DataProviderSystem::GetDepotData(int level) {
    return tables->Scan<DepotsDataRoot>(Constants::DB_KEY_DEPOTS_DATA_ROOT, &DepotData::Level, level);
}

Ref<LootData> DataProviderSystem::GetLootData(const std::string& lootId) {
    // An empty id is reported here and never reaches the table. An unknown id that isn't empty
    // gets no report from this method.
    if (lootId.empty()) {
        ErrorReporting::RecordException("GetLootData: Empty lootId",
                                        "A request for lootData was made with an empty lootId.");
        return nullptr;
    }
    return tables->Find<LootDataRoot>(Constants::DB_KEY_LOOT_DATA_ROOT, &LootData::lootId, lootId);
}

Ref<CommandData> DataProviderSystem::GetCommandData(const std::string& commandId) {
    return tables->Find<CommandDataRoot>(Constants::DB_KEY_COMMAND_DATA_ROOT, &CommandData::id, commandId);
}

// Follows ids from the object to its spawn command and from the command's output to the loot row.
// A link that is absent ends the chain with null.
Ref<LootData> DataProviderSystem::GetSpawnLootData(const std::string& objectId) {
    const Ref<GridObjectData> object = GetGridObjectData(objectId);
    if (!object || object->onSpawnCommand.empty()) {
        return nullptr;
    }
    const Ref<CommandData> fill = GetCommandData(object->onSpawnCommand);
    // This test also keeps a command without output away from GetLootData, which would report the
    // empty id as an error.
    if (!fill || fill->output.empty()) {
        return nullptr;
    }
    return GetLootData(fill->output);
}

}  // namespace brinehold
