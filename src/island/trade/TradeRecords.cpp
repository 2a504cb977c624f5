/*
 * Copies the trade fleet's and the black market's state between live components and the island's
 * record, member by member in both directions. The lists are rebuilt each time, so a component and
 * a record share no slot or item, and a change on one side reaches the other only with the next
 * write or read. FindInCamp gives the stored object to read from or write to, and StoreCamp then
 * passes the camp's record on for saving.
 */
#include "island/trade/TradeRecords.h"

#include "app/base/constants/WorldIds.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "entities/GameEntity.h"
#include "island/grid/Occupants.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"

namespace brinehold::TradeRecords {

namespace {

using OrderSlot = TradeFleetComponent::OrderSlot;
using MarketItem = BlackMarketComponent::BlackMarketItem;

/// A trade fleet's order slot and its record have the same members.
template <class To, class From>
To CopySlot(const From& slot) {
    // Members are named one by one, so one that is added to both types must be added here too, or
    // it silently takes its default on every copy. Designated initializers have to follow the
    // order of declaration, so both types must declare these members in the same order.
    return {.id = slot.id,
            .amount = slot.amount,
            .target = slot.target,
            .scRewardPerAmount = slot.scRewardPerAmount,
            .orderSlotType = slot.orderSlotType,
            .rewarded = slot.rewarded};
}

/// So have a black market's item and its record, but for the name of the slot.
template <class To, class From>
To CopyItem(const From& item) {
    // The slot's number is left out because the types call it `slotIndex` and `index`. Both
    // callers set it afterwards, and without that the item would lose its place.
    return {.objectId = item.objectId,
            .requiredReputation = item.requiredReputation,
            .amountLeft = item.amountLeft,
            .cost = item.cost,
            .currencyType = item.currencyType,
            .image = item.image,
            .rewardValue = item.rewardValue,
            .rarity = item.rarity,
            .infoRequired = item.infoRequired};
}

}  // namespace

std::vector<RuntimeOrderSlotData> Saved(const Slots& slots) {
    return Lists::Select(slots, [](const Ref<OrderSlot>& slot) { return CopySlot<RuntimeOrderSlotData>(*slot); });
}

void WriteTradeFleet(const TradeFleetComponent& fleet, RuntimeGridObjectData& record) {
    record.currentTradeFleetLoot = fleet.loot;
    record.currentTradeFleetOrderSlotList = Saved(fleet.orderSlots);
    record.currentTradeFleetState = fleet.state;
}

// A record that has no slot list or no loot yet gives a fleet with empty lists, while the state is
// taken over as it stands.
TradeFleetComponent ReadTradeFleet(const RuntimeGridObjectData& record) {
    const auto restore = [](const RuntimeOrderSlotData& slot) { return MakeRef<OrderSlot>(CopySlot<OrderSlot>(slot)); };
    const auto slots = record.currentTradeFleetOrderSlotList.value_or(std::vector<RuntimeOrderSlotData>());
    return {.loot = record.currentTradeFleetLoot.value_or(std::vector<Loot>()),
            .orderSlots = Lists::Select(slots, restore),
            .state = record.currentTradeFleetState};
}

std::vector<RuntimeActiveBlackMarketItemData> Saved(const MarketItems& items) {
    return Lists::Select(items, [](const Ref<MarketItem>& item) {
        auto saved = CopyItem<RuntimeActiveBlackMarketItemData>(*item);
        saved.index = item->slotIndex;
        return saved;
    });
}

void WriteBlackMarket(const BlackMarketComponent& market, RuntimeGridObjectData& record) {
    record.currentBlackMarketItemList = Saved(market.items);
    record.currentBlackMarketState = market.state;
}

BlackMarketComponent ReadBlackMarket(const RuntimeGridObjectData& record) {
    const auto restore = [](const RuntimeActiveBlackMarketItemData& saved) {
        const auto item = MakeRef<MarketItem>(CopyItem<MarketItem>(saved));
        item->slotIndex = saved.index;
        return item;
    };
    const auto items = record.currentBlackMarketItemList.value_or(std::vector<RuntimeActiveBlackMarketItemData>());
    return {.items = Lists::Select(items, restore), .state = record.currentBlackMarketState};
}

// Every child is set on each call, so the look of the state before is hidden as well: for
// NewItemReady, "Locked" and "Idle" go off and "Ready" comes on.
void ShowMarketState(const GameEntity& market) {
    const BlackMarketState state = market.blackMarket().state;
    Occupants::ShowChild(market, "Locked", state == BlackMarketState::Locked);
    Occupants::ShowChild(market, "Idle", state == BlackMarketState::Idle);
    Occupants::ShowChild(market, "Ready", state == BlackMarketState::NewItemReady);
}

// Null means either that the camp has no record or that nothing in it has this type, so test the
// result. Of several matches the first in the list wins.
Ref<RuntimeGridObjectData> FindInCamp(RuntimeLevelDataService& levels, std::string_view typeId) {
    const Ref<RuntimeLevelData> camp = levels.GetRuntimeLevelData(Constants::CAMP_LEVEL_ID);
    if (!camp) {
        return nullptr;
    }
    return Lists::FindFirst(camp->runtimeGridObjects, [&](const auto& object) { return object->typeId == typeId; });
}

void StoreCamp(RuntimeLevelDataService& levels) {
    levels.SaveRuntimeLevelData(Constants::CAMP_LEVEL_ID, levels.GetRuntimeLevelData(Constants::CAMP_LEVEL_ID));
}

}  // namespace brinehold::TradeRecords
