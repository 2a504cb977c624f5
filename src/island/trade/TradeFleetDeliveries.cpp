// The operations of `TradeFleetSystem` that fill its order and pay for it.

#include <algorithm>
#include <cstdlib>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/routines/SceneAttachment.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/GridObjectData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "island/trade/TradeFleetSystem.h"
#include "platform/async/Waits.h"
#include "platform/core/Lists.h"
#include "ui/terms/General.h"

namespace brinehold {

namespace {

using OrderSlot = TradeFleetComponent::OrderSlot;

constexpr float FlashSeconds = 0.5f;

// Only a slot that asks for a resource type counts by level; an object slot, or a type slot for
// something else, counts pieces.
bool CountsByValue(const OrderSlot& slot) {
    return slot.orderSlotType == OrderSlotType::Type && GameUtils::IsResource(slot.id);
}

int WorthTo(const OrderSlot& slot, const GameEntity& object) {
    return CountsByValue(slot) ? GameUtils::LevelToOrderValue(object.objectData().level) : 1;
}

/// Takes out the first of the candidates that bring the slot closest to its target.
Ref<GameEntity> TakeClosest(std::vector<Ref<GameEntity>>& candidates, const OrderSlot& slot) {
    // A worked case: the slot lacks 5 and the candidates are worth 2, 4 and 8. Their distances are
    // 3, 1 and 3, so 4 goes first. The slot then lacks 1, the distances are 1 and 7, and 2 goes
    // next, one too many.
    const auto distance = [&](const Ref<GameEntity>& object) {
        return std::abs(slot.target - slot.amount - WorthTo(slot, *object));
    };
    // The list must not be empty, since the result is dereferenced at once. On a tie the earlier
    // candidate wins.
    const auto closest = std::ranges::min_element(candidates, {}, distance);
    const Ref<GameEntity> taken = *closest;
    candidates.erase(closest);
    return taken;
}

}  // namespace

// Away from home this gives null, which the callers turn into 0, false or -1.
Ref<OrderSlot> TradeFleetSystem::FindSlot(const std::string& orderId) {
    const Ref<GameEntity> fleet = FleetAtHome();
    if (!fleet) {
        return nullptr;
    }
    return Lists::FindFirst(fleet->tradeFleet().orderSlots, [&](const auto& slot) { return slot->id == orderId; });
}

std::vector<Ref<GameEntity>> TradeFleetSystem::CandidatesFor(const OrderSlot& slot) {
    // What is off the grid is on its way to an order or in a worker's arms, and must not be spent twice.
    return slot.orderSlotType == OrderSlotType::Object ? sceneSystem->GetAllEntitiesWithObjectIdOnGrid(slot.id)
                                                       : sceneSystem->GetAllEntitiesWithTypeOnGrid(slot.id);
}

int TradeFleetSystem::GetSlotOrderAmountAvailable(const std::string& orderId) {
    return GetSlotOrderAmountAvailable(FindSlot(orderId));
}

int TradeFleetSystem::GetSlotOrderAmountAvailable(const Ref<OrderSlot>& slot) {
    if (!slot || !FleetAtHome()) {
        return 0;
    }
    return Lists::Sum(CandidatesFor(*slot), [&](const auto& object) { return WorthTo(*slot, *object); });
}

// Filling is all or nothing: with a target of 10 and 4 loaded, the grid must hold a worth of at
// least 6.
bool TradeFleetSystem::CanFill(const Ref<OrderSlot>& slot) {
    return slot && !slot->rewarded && GetSlotOrderAmountAvailable(slot) >= slot->target - slot->amount;
}

bool TradeFleetSystem::CanFillSlot(const std::string& orderId) {
    return CanFill(FindSlot(orderId));
}

bool TradeFleetSystem::CanFillAnySlot() {
    const Ref<GameEntity> fleet = FleetAtHome();
    return fleet && Lists::Any(fleet->tradeFleet().orderSlots, [&](const auto& slot) { return CanFill(slot); });
}

bool TradeFleetSystem::FillSlot(const std::string& orderId) {
    const Ref<OrderSlot> slot = FindSlot(orderId);
    if (!CanFill(slot)) {
        return false;
    }
    const Ref<GameEntity> fleet = FleetAtHome();
    Track("load", fleet->tradeFleet(), orderId);
    if (CountsByValue(*slot) && slot->amount >= slot->target) {
        return false;
    }
    Load(*slot, *fleet);
    // The component that IsTradeFleetOrderComplete reads is a copy, but its slots are shared
    // references, so it sees the amounts Load has just added. The state has to be set on the
    // entity itself.
    if (IsTradeFleetOrderComplete()) {
        fleet->tradeFleet().state = TradeFleetState::CompleteReady;
    }
    return true;
}

void TradeFleetSystem::Load(OrderSlot& slot, const GameEntity& fleet) {
    const Ref<GameEntity> pier = fleet.grid().pivot;
    // The candidates are gathered once, and TakeClosest removes each one it hands out, so no
    // object is loaded twice.
    std::vector<Ref<GameEntity>> candidates = CandidatesFor(slot);
    while (slot.amount < slot.target && !candidates.empty()) {
        const Ref<GameEntity> cargo = TakeClosest(candidates, slot);
        const int worth = WorthTo(slot, *cargo);
        slot.amount += worth;
        AnalyticTracker::FillOrder(slot.id, worth, fleet.objectId());
        AnimateOrderEntity(cargo, pier);
    }
    // Only a slot counted by value can overshoot, since other objects add 1 each. With a target of
    // 10, 9 loaded and a last object worth 4, the amount reaches 13, is set back to 10, and the
    // excess of 3 goes to the change.
    if (const int excess = slot.amount - slot.target; excess > 0 && CountsByValue(slot)) {
        slot.amount = slot.target;
        change.Pay(slot.id, excess, pier);
    }
}

void TradeFleetSystem::AnimateOrderEntity(const Ref<GameEntity>& orderEntity, const Ref<GameEntity>& destinationCell) {
    const float duration = dataProvider->GetGameConfig()->orderFillAnimationDuration;
    // Taken off the grid first: from here on CandidatesFor no longer counts the object, although
    // it is still in flight to the pier.
    gridService->DeAttach(orderEntity);
    GameUtils::Flash2D(orderEntity, FlashSeconds);
    orderEntity->TweenToPosition(destinationCell->position(), duration, Ease::InBack);
    // The routine waits exactly as long as the tween lasts, so the object disappears on arrival.
    SceneAttachment::AttachRoutine(DestroyOrderEntityRoutine(orderEntity, destinationCell, duration));
}

// The references are taken by value because the coroutine outlives the call that starts it;
// reference parameters could dangle after the wait.
Routine TradeFleetSystem::DestroyOrderEntityRoutine(Ref<GameEntity> order, Ref<GameEntity> cell, float delay) {
    co_await WaitSeconds(delay);
    // The command runs before the object is destroyed because it receives the object as an
    // argument.
    if (order->hasCommand()) {
        const std::string commandId = order->command().onDestroyCommand;
        commandSystem->Execute({}, commandId, cell, order);
    }
    // The player may have left the island meanwhile.
    if (order->isEnabled()) {
        order->Destroy();
    }
}

bool TradeFleetSystem::CanRewardSlot(const std::string& orderId) {
    const Ref<OrderSlot> slot = FindSlot(orderId);
    return slot && slot->amount >= slot->target && !slot->rewarded;
}

bool TradeFleetSystem::IsSlotRewarded(const std::string& orderId) {
    const Ref<OrderSlot> slot = FindSlot(orderId);
    return slot && slot->rewarded;
}

int TradeFleetSystem::RewardSlot(const std::string& orderId) {
    // The -1 tells a refusal apart from a paid reward. A second call for the same slot is refused
    // because the first one has set rewarded.
    if (!CanRewardSlot(orderId)) {
        return -1;
    }
    const Ref<OrderSlot> slot = FindSlot(orderId);
    // Gaining gold saves the game, so the slot must already say that it has paid.
    slot->rewarded = true;
    runtimeCurrencyDataService->GainSC(slot->rewardAmount());
    AnalyticTracker::TrackGainSC("trade_fleet_slot_reward", slot->rewardAmount(), orderId);
    return slot->rewardAmount();
}

bool TradeFleetSystem::CanRewardTradeFleetOrder() {
    const Ref<GameEntity> fleet = FleetAtHome();
    // Being loaded is not enough: each slot's gold must have been collected before the crate can
    // be claimed.
    const auto isSettled = [](const Ref<OrderSlot>& slot) { return slot->amount >= slot->target && slot->rewarded; };
    return fleet && fleet->tradeFleet().state == TradeFleetState::CompleteReady &&
           Lists::All(fleet->tradeFleet().orderSlots, isSettled);
}

bool TradeFleetSystem::RewardTradeFleetOrder() {
    if (!CanRewardTradeFleetOrder()) {
        return false;
    }
    const Ref<GameEntity> fleet = FleetAtHome();
    AnalyticTracker::CompleteOrder(fleet->objectId());
    // Reported before the crate is spawned, since UpdateEntityOrder then replaces the slots and
    // loot that Track reads.
    Track("complete", fleet->tradeFleet());

    const Ref<GridObjectData> crate = dataProvider->GetGridObjectData(Constants::TRADE_FLEET_CRATE_ID);
    if (!crate || !gridService->HasFreeSpace(crate->positionOnTypeCells, crate->footprintData)) {
        factoryGUI->DisplayFloatingTextAtTouch(ScriptLocalization::General::NoSpace());
        return false;
    }
    const auto onSpawned = [&](const CommandCallback& result) {
        if (result.spawned) {
            // The crate takes the loot before UpdateEntityOrder draws the next one over it.
            // Swapped, the crate would hold the reward of the next order.
            result.spawned->lootHolder().remainingLoot = fleet->tradeFleet().loot;
            UpdateEntityOrder(fleet);
        }
    };
    commandSystem->Execute(onSpawned, CommandRecords::SpawnOnGrid(Constants::TRADE_FLEET_CRATE_ID),
                           fleet->grid().pivot);
    // A loaded fleet that sails counts as the pier's order done, as a workshop's finished order does.
    TaskEvents::Dispatch(TaskType::CompleteOrderType, fleet->typeId());
    TaskEvents::Dispatch(TaskType::CompleteOrderObject, fleet->objectId());
    return true;
}

}  // namespace brinehold
