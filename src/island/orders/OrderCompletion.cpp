/*
 * Carries out what follows when an order is filled: experience, task events and analytics, then
 * the command of the order's record, and last the reset for the next round. The sequence matters,
 * because the command may replace the entity or take its order list away. What describes the
 * completed order is therefore reported before the command, and what prepares the next order runs
 * after it, if there is still a list. A reset may also exchange the list's record, by evolution or
 * by level.
 */
#include <string>
#include <vector>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/economy/ListOfTypeOrderListData.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/enums/TaskType.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "entities/factory/FactorySteps.h"
#include "island/orders/OrderListSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/core/Lists.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

namespace {

using Order = OrderListComponent::Order;

// Each pair of id and target becomes a new line with an amount of 0. The lines are new objects, so
// entities that share a record do not share their progress.
std::vector<Ref<Order>> EmptyLines(const std::vector<std::pair<std::string, int>>& targets) {
    return Lists::Select(targets, [](const auto& target) { return MakeRef<Order>(target.first, 0, target.second); });
}

void AnnounceCompleted(const GameEntity& orderEntity) {
    const ObjectDataComponent object = orderEntity.objectData();
    TaskEvents::Dispatch(TaskType::CompleteOrderType, object.typeId);
    TaskEvents::Dispatch(TaskType::CompleteOrderObject, object.objectId);
    if (orderEntity.isShip()) {
        // The event comes ahead of the upgrade, so it names the level being reached: a ship of
        // level 3 reports 4.
        TaskEvents::Dispatch(TaskType::ReachShipLevel, object.level + 1);
    } else if (orderEntity.isShipPart()) {
        TaskEvents::Dispatch(TaskType::ReachShipPartLevel, object.typeId);
    }
}

// A line with an amount of 3 makes three calls with 1 each, and one with 0 or less makes none.
void PassOn(const std::vector<Order>& surplus, OrderListComponent& heir) {
    for (const Order& line : surplus) {
        for (int unit = 0; unit < line.amount; ++unit) {
            heir.AddOrder(line.id, 1);
        }
    }
}

}  // namespace

// `data` is held by value, so it still means the completed record after `ResetOrder` has put
// another into the list. The check of `dontPersistWhenComplete` relies on that.
void OrderListSystem::CompleteOrder(Ref<GameEntity> orderEntity, Ref<OrderListData> data) {
    RewardXp(*orderEntity, orderEntity->orderList().data->rewardXp);
    AnnounceCompleted(*orderEntity);
    // This comes before `RunCompletionCommand`, which copies what the lines still hold afterwards.
    // The other way round, the heir would also be given what the order has used.
    orderEntity->orderList().ConsumeAllOrders();
    ReportCompletion(*orderEntity);
    RunCompletionCommand(orderEntity, *data);
    tutorialService->Notify(Constants::ORDER_COMPLETE_TUTORIAL_ID);
    // The command may have left the entity without an order list, and the steps below need one.
    if (!orderEntity->hasOrderList()) {
        return;
    }

    if (orderEntity->typeId() != Constants::OBJECT_TYPE_SHIP) {
        FactorySteps::SetViewState(*orderEntity, "idle");
    }
    if (data->resetWhenCompleted) {
        ResetOrder(orderEntity);
    }
    if (data->dontPersistWhenComplete) {
        orderEntity->SetIsPersistLevelObject(false);
    }
    objectSelectorHUDSystem->ShowIdleHUDForEntity(orderEntity);
}

void OrderListSystem::RewardXp(const GameEntity& orderEntity, int amount) {
    // A ship's experience comes with its upgrade.
    if (amount > 0 && orderEntity.typeId() != Constants::OBJECT_TYPE_SHIP) {
        commandSystem->Execute({}, CommandRecords::AddXp(amount, orderEntity.objectId()), orderEntity.HUDPivot(),
                               nullptr);
    }
}

// Runs before the completion command, while the entity still has the id and the loot that it had
// when the order was filled.
void OrderListSystem::ReportCompletion(const GameEntity& orderEntity) {
    const std::string objectId = orderEntity.objectId();
    const std::string levelId = runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId;
    AnalyticTracker::CompleteOrder(objectId);
    if (orderEntity.hasLootHolder()) {
        AnalyticTracker::TrackChest("unlock", levelId, objectId, orderEntity.lootHolder().remainingLoot);
    }
    if (levelId == Constants::CAMP_LEVEL_ID) {
        TaskEvents::Dispatch(TaskType::CreateType, orderEntity.typeId());
        TaskEvents::Dispatch(TaskType::CreateObject, objectId);
    }
}

/// What the unlimited lines hold beyond their targets goes to the object that takes this one's place.
void OrderListSystem::RunCompletionCommand(const Ref<GameEntity>& orderEntity, const OrderListData& data) {
    // The lines are copied as values, and the callback holds its own copy, so the amounts no
    // longer depend on the old entity when its heir appears.
    std::vector<Order> surplus;
    for (const Ref<Order>& line : orderEntity->orderList().orderList) {
        if (Lists::Contains(data.storeUnlimited, line->id)) {
            surplus.push_back(*line);
        }
    }
    const auto onSpawned = [surplus](const CommandCallback& result) {
        // When the command spawns nothing, or something without an order list, nothing is passed
        // on.
        if (result.spawned && result.spawned->hasOrderList()) {
            PassOn(surplus, result.spawned->orderList());
        }
    };
    commandSystem->Execute(onSpawned, data.onOrderCompleteCommand, orderEntity->position(), orderEntity);
}

void OrderListSystem::ResetOrder(const Ref<GameEntity>& orderEntity) {
    OrderListComponent& list = orderEntity->orderList();
    // An entity without grid equipment keeps its record and its lines, and only the purchase, the
    // time and the state start anew.
    if (orderEntity->hasGridEquipment()) {
        const Ref<EquipmentData> equipment = dataProvider->GetEquipmentData(orderEntity->objectId());
        // `currentState` must be read here, before `SetOrderListState` below sets it to `Order`.
        if (equipment && list.currentState == OrderListState::Evolution && !equipment->evolutionTypeOrder.empty()) {
            UpdateEvolutionOrderList(list, equipment->evolutionTypeOrder);
        } else {
            UpdateEntitiesListOrderListLevelData(*orderEntity, orderEntity->gridEquipment().Level);
        }
    }
    // Price and time are read after the update above, which may have put another record into the
    // list. An order that costs nothing counts as purchased from the start.
    list.hasPurchased = list.data->scCost == 0;
    list.completionTime = list.data->completionTime;
    SetOrderListState(orderEntity, OrderListState::Order);
    SetOrderViewState(orderEntity);
}

void OrderListSystem::UpdateEvolutionOrderList(OrderListComponent& list, const std::string& evolutionOrderId) {
    // When the row is missing, the list keeps its former record and lines.
    if (const auto data = ExpectRow(dataProvider->GetOrderListData(evolutionOrderId), "order list", evolutionOrderId)) {
        list.data = data;
        list.orderList = EmptyLines(data->typeOrderList);
    }
}

void OrderListSystem::UpdateEntitiesListOrderListLevelData(GameEntity& orderEntity, int level) {
    const std::string objectId = orderEntity.objectId();
    const Ref<GridObjectData> object = ExpectRow(dataProvider->GetGridObjectData(objectId), "grid object", objectId);
    if (!object) {
        return;
    }
    const Ref<OrderListData> staged = dataProvider->GetOrderListData(object->orderListId);
    if (!staged || staged->listOfTypeOrderList.empty()) {
        return;
    }
    OrderListComponent& list = orderEntity.orderList();
    // The old lines go only once there are stages to choose from. The returns above leave the list
    // as it was.
    list.orderList.clear();
    for (const std::string& stageId : staged->listOfTypeOrderList) {
        const Ref<ListOfTypeOrderListData> stage = dataProvider->GetListOfTypeOrderListData(stageId);
        // The first stage that reaches the level wins, so the stages must stand in rising order.
        // With thresholds of 5, 10 and 20, level 7 and level 10 both take the second. Above the
        // last threshold the lines stay empty and the record stays as it was.
        if (stage && stage->levelThreshold >= level) {
            // Other pieces with the same list are at other stages, so the prices go into a copy.
            list.data = MakeRef<OrderListData>(*list.data);
            list.data->scCost = stage->scCost;
            list.data->hcCost = stage->hcCost;
            list.data->completionTime = stage->completionTime;
            list.data->onOrderCompleteCommand = stage->onCompleteCommand;
            list.orderList = EmptyLines(stage->ingredients);
            return;
        }
    }
}

}  // namespace brinehold
