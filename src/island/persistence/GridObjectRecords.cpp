#include "island/persistence/GridObjectRecords.h"

#include <string_view>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/Constants.h"
#include "commands/timed/TimedCommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "entities/Contexts.h"
#include "entities/components/BuildingComponents.h"
#include "entities/components/GridComponents.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ObjectContainerComponent.h"
#include "entities/components/OrderListComponent.h"
#include "entities/views/ViewSceneComponent.h"
#include "platform/core/Lists.h"

namespace brinehold::GridObjectRecords {

namespace {

using OrderSlot = TradeFleetComponent::OrderSlot;
using MarketItem = BlackMarketComponent::BlackMarketItem;

/// A trade fleet's order slot and its record have the same members.
template <class To, class From>
To CopySlot(const From& slot) {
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

void ShowChild(const GameEntity& object, std::string_view id, bool shown) {
    if (const Handle<Node> child = object.GetPivot(id)) {
        child->SetActive(shown);
    }
}

void WriteOrderList(const OrderListComponent& list, RuntimeGridObjectData& record) {
    record.orderList = Lists::Select(list.orderList, [](const Ref<OrderListComponent::Order>& order) {
        return RuntimeOrderData{.id = order->id, .amount = order->amount, .target = order->target};
    });
    record.currentOrderState = list.currentState;
    record.completionTime = list.completionTime;
    record.hasPurchased = list.hasPurchased;
}

bool CanDeliverTo(const std::vector<RuntimeOrderData>& orders) {
    constexpr Matcher Goods = GameMatcher::AllOf(GameMatcher::View, GameMatcher::Grid).NoneOf(GameMatcher::Cloud);
    const auto goods = Contexts::sharedInstance().game.GetEntities(Goods);
    return Lists::Any(orders, [&](const RuntimeOrderData& order) {
        return order.amount < order.target && Lists::Any(goods, [&](const Ref<GameEntity>& good) {
                   return good->objectData().objectId == order.id || good->objectData().typeId == order.id;
               });
    });
}

std::string_view OrderLook(const OrderListComponent& list, const std::vector<RuntimeOrderData>& savedOrders) {
    switch (list.currentState) {
        case OrderListState::Order:
            return list.Filled() || CanDeliverTo(savedOrders) ? "order" : "idle";
        case OrderListState::UnderCompletion:
            return "inProgress";
        case OrderListState::CompleteReady:
            return list.hasPurchased ? "ready" : "order";
        case OrderListState::Completed:
            return "ready";
        default:
            return "idle";
    }
}

void ShowOrderLook(const GameEntity& object, const std::vector<RuntimeOrderData>& savedOrders) {
    constexpr std::string_view TypesWithOwnLooks[] = {Constants::OBJECT_TYPE_SHIP, Constants::OBJECT_TYPE_DEAD_LAND,
                                                      Constants::OBJECT_TYPE_WONDER,
                                                      Constants::OBJECT_TYPE_RESOURCE_GENERATOR};
    if (object.hasGridEquipment() || Lists::Contains(TypesWithOwnLooks, object.typeId())) {
        return;
    }
    if (!object.view().viewSceneComponent) {
        ErrorReporting::RecordException(
            "Grid Level Object Loader System",
            "Entity Type " + object.typeId() + " missing appropriate view transform states.");
        return;
    }
    const std::string_view look = OrderLook(object.orderList(), savedOrders);
    for (const std::string_view id : {"idle", "order", "inProgress", "ready"}) {
        ShowChild(object, id, id == look);
    }
}

void RestoreOrderList(const RuntimeGridObjectData& record, const Ref<GameEntity>& object, double elapsed) {
    OrderListComponent& list = object->orderList();
    for (const RuntimeOrderData& order : *record.orderList) {
        list.SetOrder(order.id, order.amount);
    }
    list.currentState = record.currentOrderState;
    list.hasPurchased = record.hasPurchased;
    if (list.currentState == OrderListState::Order && list.hasPurchased && list.Filled()) {
        list.currentState = OrderListState::CompleteReady;
    }
    if (list.currentState == OrderListState::UnderCompletion) {
        list.completionTime = record.completionTime - static_cast<float>(elapsed);
    }
    ShowOrderLook(*object, *record.orderList);
    GameUtils::UpdateGridObjectOrderListVisualDetails(object);
}

void WriteTradeFleet(const TradeFleetComponent& fleet, RuntimeGridObjectData& record) {
    record.currentTradeFleetLoot = fleet.loot;
    record.currentTradeFleetOrderSlotList = Lists::Select(
        fleet.orderSlots, [](const Ref<OrderSlot>& slot) { return CopySlot<RuntimeOrderSlotData>(*slot); });
    record.currentTradeFleetState = fleet.state;
}

void RestoreTradeFleet(const RuntimeGridObjectData& record, TradeFleetComponent& fleet) {
    fleet.loot = record.currentTradeFleetLoot.value_or(std::vector<Loot>());
    fleet.orderSlots =
        Lists::Select(record.currentTradeFleetOrderSlotList.value_or(std::vector<RuntimeOrderSlotData>()),
                      [](const RuntimeOrderSlotData& slot) { return MakeRef<OrderSlot>(CopySlot<OrderSlot>(slot)); });
    fleet.state = record.currentTradeFleetState;
}

void WriteBlackMarket(const BlackMarketComponent& market, RuntimeGridObjectData& record) {
    record.currentBlackMarketItemList = Lists::Select(market.items, [](const Ref<MarketItem>& item) {
        auto saved = CopyItem<RuntimeActiveBlackMarketItemData>(*item);
        saved.index = item->slotIndex;
        return saved;
    });
    record.currentBlackMarketState = market.state;
}

void RestoreBlackMarket(const RuntimeGridObjectData& record, const GameEntity& object) {
    BlackMarketComponent& market = object.blackMarket();
    market.items =
        Lists::Select(record.currentBlackMarketItemList.value_or(std::vector<RuntimeActiveBlackMarketItemData>()),
                      [](const RuntimeActiveBlackMarketItemData& saved) {
                          const auto item = MakeRef<MarketItem>(CopyItem<MarketItem>(saved));
                          item->slotIndex = saved.index;
                          return item;
                      });
    market.state = record.currentBlackMarketState;
    ShowChild(object, "Locked", market.state == BlackMarketState::Locked);
    ShowChild(object, "Idle", market.state == BlackMarketState::Idle);
    ShowChild(object, "Ready", market.state == BlackMarketState::NewItemReady);
}

void WriteDepot(const DepotComponent& depot, RuntimeGridObjectData& record) {
    record.isUpgrading = depot.IsUpgrading;
    record.startUpgradeTime = depot.StartUpgradingTime;
    record.crewMembers = depot.CrewMembers;
    record.extraSlotsUnlocked = depot.ExtraSlotsUnlocked;
    record.lastDeliveryTime = depot.LastDeliveryTime;
    record.shipment = depot.Shipment;
}

void RestoreDepot(const RuntimeGridObjectData& record, DepotComponent& depot) {
    depot.IsUpgrading = record.isUpgrading;
    depot.StartUpgradingTime = record.startUpgradeTime;
    depot.CrewMembers = record.crewMembers;
    depot.ExtraSlotsUnlocked = record.extraSlotsUnlocked;
    depot.LastDeliveryTime = record.lastDeliveryTime;
    depot.Shipment = record.shipment;
}

void WriteTimer(const TimedCommandComponent& timer, bool ignoreFortTimer, RuntimeGridObjectData& record) {
    record.timedCommEnabled = timer.enabled;
    record.maxTime = timer.maxTime;
    if (!ignoreFortTimer || record.typeId != Constants::GRID_OBJECT_LOCKED_FORT_CHEST_LOOT_TYPE_ID) {
        record.remainingTime = timer.remainingTime;
    }
}

void RestoreTimer(const RuntimeGridObjectData& record, const Ref<GameEntity>& object, double elapsed) {
    object->timedCommand().remainingTime = record.remainingTime;
    object->timedCommand().enabled = record.timedCommEnabled;
    TimedCommandSystem::SetTimedCommandComponent(object, static_cast<float>(elapsed));
}

void RestoreLoot(const RuntimeGridObjectData& record, GameEntity& object) {
    if (!object.hasLootHolder()) {
        object.AddLootHolder({.triggerLootId = record.lootId});
    }
    object.lootHolder().remainingLoot = *record.remainingLoot;
}

}  // namespace

void WritePosition(const GameEntity& cell, RuntimeGridObjectData& record) {
    record.x = cell.row() - cell.cell().levelOffset.x;
    record.y = cell.column() - cell.cell().levelOffset.y;
}

Ref<RuntimeGridObjectData> Write(const GameEntity& object, bool ignoreFortTimer) {
    const auto record = MakeRef<RuntimeGridObjectData>();
    record->id = object.objectId();
    record->uniqueId = object.uniqueId();
    record->typeId = object.typeId();
    if (object.hasGrid() && object.grid().pivot) {
        WritePosition(*object.grid().pivot, *record);
    }
    if (object.hasOrderList()) {
        WriteOrderList(object.orderList(), *record);
    }
    if (object.hasTradeFleet()) {
        WriteTradeFleet(object.tradeFleet(), *record);
    }
    if (object.hasBlackMarket()) {
        WriteBlackMarket(object.blackMarket(), *record);
    }
    if (object.hasObjectContainer()) {
        record->containedAmount = object.objectContainer().currentAmount;
    }
    if (object.hasTimedCommand()) {
        WriteTimer(object.timedCommand(), ignoreFortTimer, *record);
    }
    if (object.hasLootHolder()) {
        record->lootId = object.lootHolder().triggerLootId;
        record->remainingLoot = object.lootHolder().remainingLoot;
    }
    if (object.hasGridEquipment()) {
        record->level = object.gridEquipment().Level;
        record->isEvolving = object.gridEquipment().IsEvolving;
    }
    if (object.hasDepot()) {
        record->level = object.objectData().level;
        WriteDepot(object.depot(), *record);
    }
    if (object.hasDeadLand()) {
        record->deadLandContainedGridObject = object.deadLand().containedGridObjectId;
    }
    if (object.hasSessionVolatile()) {
        record->isSessionVolatile = true;
        record->sessionNumber = object.sessionVolatile().sessionNumber;
    }
    return record;
}

void Restore(const RuntimeGridObjectData& record, const Ref<GameEntity>& object, double elapsed) {
    object->SetUniqueId(record.uniqueId);
    if (object->hasTradeFleet()) {
        RestoreTradeFleet(record, object->tradeFleet());
    }
    if (object->hasBlackMarket()) {
        RestoreBlackMarket(record, *object);
    }
    if (object->hasDepot()) {
        RestoreDepot(record, object->depot());
    }
    if (object->hasOrderList() && record.orderList) {
        RestoreOrderList(record, object, elapsed);
    }
    // The timer catches up only as far as the container has room, so the container comes first.
    if (object->hasObjectContainer()) {
        object->objectContainer().currentAmount = record.containedAmount;
    }
    if (object->hasTimedCommand()) {
        RestoreTimer(record, object, elapsed);
    }
    if (object->hasGridEquipment()) {
        object->gridEquipment().IsEvolving = record.isEvolving;
        object->gridEquipment().Level = record.level;
    }
    if (record.remainingLoot) {
        RestoreLoot(record, *object);
    }
}

}  // namespace brinehold::GridObjectRecords
