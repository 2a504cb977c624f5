/*
 * Copies the state of a grid object into a save record and back. Write makes a record from
 * whichever components the object has, and Restore applies one to an object that already has its
 * components, with a loot holder as the one it adds itself. The elapsed time passed to Restore is
 * charged to running orders and timed commands. Looks are not saved but chosen again from the
 * restored state, so amounts and state have to be in place before the look is picked.
 */
#include "island/persistence/GridObjectRecords.h"

#include <string_view>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/WorldIds.h"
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
#include "island/grid/Occupants.h"
#include "island/trade/TradeRecords.h"
#include "platform/core/Lists.h"

namespace brinehold::GridObjectRecords {

namespace {

// Each line keeps its id, amount and target. The completion time is what remains of the wait, not
// its full length, and RestoreOrderList relies on that when it subtracts the time away.
void WriteOrderList(const OrderListComponent& list, RuntimeGridObjectData& record) {
    record.orderList = Lists::Select(list.orderList, [](const Ref<OrderListComponent::Order>& order) {
        return RuntimeOrderData{.id = order->id, .amount = order->amount, .target = order->target};
    });
    record.currentOrderState = list.currentState;
    record.completionTime = list.completionTime;
    record.hasPurchased = list.hasPurchased;
}

// Looks for an object on the grid that an unfilled line would take, by object id or by type id. A
// line at 2 of 3 counts if such an object is there; one at 3 of 3 does not. The answer covers only
// the entities that exist at the time of the call.
bool CanDeliverTo(const std::vector<RuntimeOrderData>& orders) {
    constexpr Matcher Goods = GameMatcher::AllOf(GameMatcher::View, GameMatcher::Grid).NoneOf(GameMatcher::Cloud);
    // Fetched once, outside the loop over the lines, so that the grid is not queried again for
    // each of them.
    const auto goods = Contexts::sharedInstance().game.GetEntities(Goods);
    return Lists::Any(orders, [&](const RuntimeOrderData& order) {
        return order.amount < order.target && Lists::Any(goods, [&](const Ref<GameEntity>& good) {
                   return good->objectData().objectId == order.id || good->objectData().typeId == order.id;
               });
    });
}

// Filled is asked of the live list, but the check for deliverable goods uses the saved lines with
// their saved targets. A list waiting for its arena falls to the default and looks idle.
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
    // Equipment and the listed types are left as their views already show them, and this also
    // spares them the error report below.
    if (object.hasGridEquipment() || Lists::Contains(TypesWithOwnLooks, object.typeId())) {
        return;
    }
    // Without the scene component there are no children to switch, so the problem is reported and
    // only the look is skipped; the caller carries on with the rest of the restore.
    if (!object.view().viewSceneComponent) {
        ErrorReporting::RecordException(
            "Grid Level Object Loader System",
            "Entity Type " + object.typeId() + " missing appropriate view transform states.");
        return;
    }
    const std::string_view look = OrderLook(object.orderList(), savedOrders);
    for (const std::string_view id : {"idle", "order", "inProgress", "ready"}) {
        Occupants::ShowChild(object, id, id == look);
    }
}

// The record must hold an order list, which Restore checks before calling.
void RestoreOrderList(const RuntimeGridObjectData& record, const Ref<GameEntity>& object, double elapsed) {
    OrderListComponent& list = object->orderList();
    for (const RuntimeOrderData& order : *record.orderList) {
        // Only the amount is passed on; the saved target is not applied to the live list.
        list.SetOrder(order.id, order.amount);
    }
    list.currentState = record.currentOrderState;
    list.hasPurchased = record.hasPurchased;
    // Needs the amounts set above, because Filled depends on them. A purchased list saved in Order
    // with 3 of 3 comes back as CompleteReady. The state is assigned directly, so no state change
    // is announced during loading.
    if (list.currentState == OrderListState::Order && list.hasPurchased && list.Filled()) {
        list.currentState = OrderListState::CompleteReady;
    }
    if (list.currentState == OrderListState::UnderCompletion) {
        // The result may be negative: 100 left and 250 elapsed gives -150. That needs no handling
        // here, since OrderListSystem::Execute ends any order under completion whose time is below
        // zero on its next pass.
        list.completionTime = record.completionTime - static_cast<float>(elapsed);
    }
    // Comes last because the look depends on the final state, including the change to
    // CompleteReady above.
    ShowOrderLook(*object, *record.orderList);
    GameUtils::UpdateGridObjectOrderListVisualDetails(object);
}

// Mirrors RestoreDepot field by field, so a new depot field needs a line in both to survive saving
// and loading. The level is not among them; Write takes it from the object data.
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
    // With ignoreFortTimer set, a locked fort chest keeps the record's default remaining time,
    // while its enabled flag and maximum are still written. The test reads the record's type id,
    // so Write has to fill that in first.
    if (!ignoreFortTimer || record.typeId != Constants::GRID_OBJECT_LOCKED_FORT_CHEST_LOOT_TYPE_ID) {
        record.remainingTime = timer.remainingTime;
    }
}

void RestoreTimer(const RuntimeGridObjectData& record, const Ref<GameEntity>& object, double elapsed) {
    object->timedCommand().remainingTime = record.remainingTime;
    object->timedCommand().enabled = record.timedCommEnabled;
    // Has to follow the two assignments, as the elapsed time is applied to the saved timer and not
    // to the one the object was created with.
    TimedCommandSystem::SetTimedCommandComponent(object, static_cast<float>(elapsed));
}

// The record must hold remaining loot. A holder that is already there keeps its trigger loot id,
// and only its contents are replaced.
void RestoreLoot(const RuntimeGridObjectData& record, GameEntity& object) {
    if (!object.hasLootHolder()) {
        object.AddLootHolder({.triggerLootId = record.lootId});
    }
    object.lootHolder().remainingLoot = *record.remainingLoot;
}

}  // namespace

// Stores the position relative to the cell's level: row 14 with an offset of 10 gives x = 4. Note
// that x comes from the row and y from the column.
void WritePosition(const GameEntity& cell, RuntimeGridObjectData& record) {
    record.x = cell.row() - cell.cell().levelOffset.x;
    record.y = cell.column() - cell.cell().levelOffset.y;
}

Ref<RuntimeGridObjectData> Write(const GameEntity& object, bool ignoreFortTimer) {
    const auto record = MakeRef<RuntimeGridObjectData>();
    record->id = object.objectId();
    record->uniqueId = object.uniqueId();
    record->typeId = object.typeId();
    // An object without a pivot cell is still written, with the record's default coordinates.
    if (object.hasGrid() && object.grid().pivot) {
        WritePosition(*object.grid().pivot, *record);
    }
    if (object.hasOrderList()) {
        WriteOrderList(object.orderList(), *record);
    }
    if (object.hasTradeFleet()) {
        TradeRecords::WriteTradeFleet(object.tradeFleet(), *record);
    }
    if (object.hasBlackMarket()) {
        TradeRecords::WriteBlackMarket(object.blackMarket(), *record);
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
        // This shares the level field with grid equipment above, so for an object with both
        // components the depot's value would win.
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

// Most parts are applied only if the object already has the matching component, so it must be
// fully built first. The saved cell position is not applied here.
void Restore(const RuntimeGridObjectData& record, const Ref<GameEntity>& object, double elapsed) {
    object->SetUniqueId(record.uniqueId);
    if (object->hasTradeFleet()) {
        object->tradeFleet() = TradeRecords::ReadTradeFleet(record);
    }
    if (object->hasBlackMarket()) {
        object->blackMarket() = TradeRecords::ReadBlackMarket(record);
        // Shown only after the component has been replaced, so that the view reflects the saved
        // market.
        TradeRecords::ShowMarketState(*object);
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
    // Decided by the record and not by the object, because the holder may have to be added.
    if (record.remainingLoot) {
        RestoreLoot(record, *object);
    }
}

}  // namespace brinehold::GridObjectRecords
