/*
 * Drives order lists from Order through the optional RequiresArenaCompletion, UnderCompletion and
 * CompleteReady states to Completed. Execute counts down the running orders, while
 * TryCompleteOrder gives change and lets Advance take at most one step. Whichever path reaches
 * Completed passes through CompleteIfDue, which hands over to CompleteOrder. Commands run on the
 * way can take the order list or its object away, so the list is looked up again after them.
 */
#include "island/orders/OrderListSystem.h"

#include <string>
#include <string_view>
#include <utility>

#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/island/GridObjectData.h"
#include "data/store/DatabaseService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "island/grid/GridService.h"
#include "island/orders/OrderListStateChange.h"
#include "platform/core/Lists.h"
#include "platform/scene/Node.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

namespace {

/// Lets what the order has just spawned and used up settle before the look is chosen.
constexpr float ViewRefreshDelay = 0.02f;

constexpr std::string_view IdleLook = "idle";
constexpr std::string_view OrderLook = "order";
constexpr std::string_view InProgressLook = "inProgress";
constexpr std::string_view ReadyLook = "ready";

bool CanBeServedFromGrid(const OrderListComponent& list) {
    constexpr Matcher Objects = GameMatcher::AllOf(GameMatcher::View, GameMatcher::Grid).NoneOf(GameMatcher::Cloud);
    return Lists::Any(Contexts::sharedInstance().game.GetEntities(Objects), [&](const Ref<GameEntity>& entity) {
        const ObjectDataComponent& object = entity->objectData();
        return Lists::Any(list.orderList, [&](const Ref<OrderListComponent::Order>& line) {
            return line->id == object.objectId || (line->id == object.typeId && line->amount < line->target);
        });
    });
}

// RequiresArenaCompletion has no case of its own and falls to the idle look. In Order the answer
// also depends on what stands on the grid, so the look can change while the state does not.
std::string_view LookOf(const OrderListComponent& list) {
    switch (list.currentState) {
        case OrderListState::Order:
            return list.Filled() || CanBeServedFromGrid(list) ? OrderLook : IdleLook;
        case OrderListState::UnderCompletion:
            return InProgressLook;
        case OrderListState::CompleteReady:
            return list.hasPurchased ? ReadyLook : OrderLook;
        case OrderListState::Completed:
            return ReadyLook;
        default:
            return IdleLook;
    }
}

}  // namespace

void OrderListSystem::Initialize() {
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_START_DRAG);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_CANCEL_DRAG);
}

void OrderListSystem::Execute() {
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(GameMatcher::OrderList)) {
        if (!entity->hasOrderList() || entity->orderList().currentState != OrderListState::UnderCompletion) {
            continue;
        }
        OrderListComponent& list = entity->orderList();
        // Unscaled time keeps the wait independent of any slowing or pausing of the game's time
        // scale. The order ends only below zero: with 0.01 left, a frame of 0.016 gives -0.006 and
        // finishes it, while exactly 0 waits one more frame.
        list.completionTime -= GameTimeSystem::unscaledDeltaTime();
        if (list.completionTime >= 0) {
            continue;
        }
        // Read before the state change is announced, so that nothing is taken from the list after
        // listeners have run.
        const bool needsConfirmation = list.data->requiresCompleteConfirmation;
        SetOrderListState(entity, OrderListState::CompleteReady);
        if (needsConfirmation) {
            SetOrderViewState(entity);
        } else {
            // The state is already CompleteReady, so for a purchased list this call moves straight
            // on to Completed. With confirmation required, the list stays in CompleteReady until
            // something else calls TryCompleteOrder.
            TryCompleteOrder(entity);
        }
    }
}

void OrderListSystem::TearDown() {
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
    completeDeadLandOrderRoutine.Stop();
}

void OrderListSystem::Receive(const std::string& eventId, const Ref<GameEntity>& entity) {
    // Initialize subscribes to just two events for this payload, so whatever is not a start is a
    // cancel and forgets the dragged entity.
    dragged = eventId == Constants::EVENT_ENTITY_START_DRAG ? entity : nullptr;
}

// The entity is held by value so that it outlives whatever the steps below do to the caller's
// reference.
void OrderListSystem::TryCompleteOrder(Ref<GameEntity> orderEntity) {
    if (!orderEntity->hasOrderList()) {
        return;
    }
    TrySpawnLeftoverAmount(orderEntity);
    // This runs on each call that finds the list filled, not just on the one that filled it.
    if (orderEntity->orderList().Filled()) {
        tutorialService->Notify(Constants::ORDER_FILLED_TUTORIAL_ID);
    }
    if (orderEntity->hasOrderList()) {
        Advance(orderEntity);
    }
    // Runs even if no step was taken, since a partial delivery can change the look too. The
    // callback holds its own reference, and SetOrderViewState returns early if the order list or
    // view has gone by then.
    GameUtils::DelayedCall(this, ViewRefreshDelay, [this, orderEntity] { SetOrderViewState(orderEntity); });
}

// The branches exclude each other, so one call makes one step. A filled, purchased order with a
// completion time of 30 goes to UnderCompletion here, Execute later makes it CompleteReady, and
// another call makes it Completed.
void OrderListSystem::Advance(const Ref<GameEntity>& orderEntity) {
    const OrderListComponent& list = orderEntity->orderList();
    // A reference of its own keeps the data usable after a command has removed the component it
    // came from.
    const Ref<OrderListData> data = list.data;
    // Until the list is purchased, each attempt just runs the update command and leaves the state
    // alone, even if the list is filled.
    if (!list.hasPurchased) {
        commandSystem->Execute({}, data->onOrderUpdateCommand, orderEntity->position(), orderEntity);
    } else if (list.currentState == OrderListState::Order && list.Filled()) {
        AcceptFilledOrder(orderEntity, data);
    } else if (list.currentState == OrderListState::RequiresArenaCompletion && IsArenaDone(*data)) {
        UpdateCompletionState(orderEntity, data);
        CompleteIfDue(orderEntity, data);
    } else if (list.currentState == OrderListState::CompleteReady) {
        // In this state the call itself is the confirmation; nothing else is checked.
        SetOrderListState(orderEntity, OrderListState::Completed);
        CompleteIfDue(orderEntity, data);
    }
}

// The new state is set before the filled command runs, so the command already finds it. With
// neither a timer nor a confirmation the state is Completed by then, and the rewards follow in
// this same call.
void OrderListSystem::AcceptFilledOrder(const Ref<GameEntity>& orderEntity, const Ref<OrderListData>& data) {
    if (IsArenaDone(*data)) {
        UpdateCompletionState(orderEntity, data);
    } else {
        SetOrderListState(orderEntity, OrderListState::RequiresArenaCompletion);
    }
    commandSystem->Execute({}, data->onOrderFilledCommand, orderEntity->HUDPivot(), orderEntity);
    CompleteIfDue(orderEntity, data);
}

void OrderListSystem::CompleteIfDue(const Ref<GameEntity>& orderEntity, const Ref<OrderListData>& data) {
    // The component is checked first because the command or listeners that ran before may have
    // removed it.
    if (orderEntity->hasOrderList() && orderEntity->orderList().currentState == OrderListState::Completed) {
        CompleteOrder(orderEntity, data);
    }
}

bool OrderListSystem::IsArenaDone(const OrderListData& data) const {
    // An empty name means that no arena is required. Otherwise the flag is stored under the name
    // plus "_completed", and a flag that was never written counts as not done.
    return data.requiresArenaCompletion.empty() ||
           database->Get<bool>(data.requiresArenaCompletion + "_completed", false);
}

void OrderListSystem::TrySpawnLeftoverAmount(const Ref<GameEntity>& orderEntity) {
    const auto isOverpaid = [](const OrderListComponent::Order& line) { return line.leftoverAmount >= 1; };
    for (const Ref<OrderListComponent::Order>& line : orderEntity->orderList().GetOrders(isOverpaid)) {
        // The surplus is zeroed before it is paid out, so a repeated call cannot pay it twice: a
        // leftover of 3 passes 3 to Pay and leaves 0.
        change.Pay(line->id, std::exchange(line->leftoverAmount, 0), orderEntity);
    }
}

void OrderListSystem::SetOrderListState(const Ref<GameEntity>& orderEntity, OrderListState newState) {
    // The state is stored before the dispatch, so listeners that read the component see the new
    // value.
    const OrderListState oldState = std::exchange(orderEntity->orderList().currentState, newState);
    EventDispatcherService<OrderListStateChange>::Dispatch(Constants::EVENT_ENTITY_ORDER_LIST_STATE_CHANGED,
                                                           {orderEntity, oldState, newState});
}

// The timer takes precedence over the confirmation. Data with a completion time of 60 that also
// requires confirmation enters UnderCompletion here, and Execute asks for the confirmation once
// the time is up.
void OrderListSystem::UpdateCompletionState(const Ref<GameEntity>& orderEntity, const Ref<OrderListData>& data) {
    if (data->completionTime > 0) {
        SetOrderListState(orderEntity, OrderListState::UnderCompletion);
    } else if (data->requiresCompleteConfirmation) {
        SetOrderListState(orderEntity, OrderListState::CompleteReady);
    } else {
        SetOrderListState(orderEntity, OrderListState::Completed);
    }
}

void OrderListSystem::SetOrderViewState(const Ref<GameEntity>& orderEntity) {
    if (!orderEntity->hasObjectData() || !orderEntity->hasOrderList() || !orderEntity->hasView() ||
        orderEntity->typeId() == Constants::OBJECT_TYPE_SHIP) {
        return;
    }
    const std::string_view shown = LookOf(orderEntity->orderList());
    for (const std::string_view look : {IdleLook, OrderLook, InProgressLook, ReadyLook}) {
        // A view need not have all four parts; those it lacks are skipped.
        if (const Handle<Node> part = orderEntity->GetPivot(look)) {
            part->SetActive(look == shown);
        }
    }
}

bool OrderListSystem::HasRoomForCompletion(const GameEntity& orderEntity) const {
    const std::string& commandId = orderEntity.orderList().data->onOrderCompleteCommand;
    const Ref<CommandData> command = commandId.empty() ? nullptr : dataProvider->GetCommandData(commandId);
    // The grid is asked only when the command spawns an object there and does not have
    // destroyTrigger set. No command id, or an id without data, also counts as having room.
    if (!command || command->destroyTrigger || command->type != Constants::COMMAND_SPAWN_ON_GRID) {
        return true;
    }
    const Ref<GridObjectData> output = dataProvider->GetGridObjectData(command->output);
    return gridService->HasFreeSpace(output->positionOnTypeCells, output->footprintData);
}

}  // namespace brinehold
