/*
 * Keeps a cached answer to whether the player has something to deliver to an object's open order.
 * Events do no more than raise a flag, and LateUpdate recalculates at most once a frame, however
 * many of them arrive. HasActiveOrderList settles whether the order is waiting at all before
 * HasResourcesForOrder searches the supply.
 */
#include "island_hud/orders/BaseOrderListIdleHUD.h"

#include <algorithm>
#include <string>

#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/utilities/GameUtils.h"
#include "data/records/economy/OrderListData.h"
#include "entities/GameEntity.h"
#include "entities/components/OrderListComponent.h"
#include "island/orders/OrderListSystem.h"

namespace brinehold {

namespace {

/// An object's destruction is announced while it can still be found.
constexpr float ViewRefreshDelay = 0.02f;

}  // namespace

void BaseOrderListIdleHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    // Raised here so that the first LateUpdate computes an answer without waiting for an event.
    recalculateVisuals = true;
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_GRID_POSITION_GAME_ENTITY);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_DESTRUCTION);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_ON_INVENTORY_UPDATE);
}

void BaseOrderListIdleHUD::CleanUp() {
    HUD_Object::CleanUp();
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
}

void BaseOrderListIdleHUD::Receive(const std::string& eventId, const std::string& /*resourceType*/) {
    if (eventId == Constants::EVENT_ON_INVENTORY_UPDATE) {
        recalculateVisuals = true;
    }
}

void BaseOrderListIdleHUD::Receive(const std::string& eventId, const Ref<GameEntity>& value) {
    // A destruction counts even when it carries no object; other entity events need both an object
    // and an owner.
    if (eventId == Constants::EVENT_ENTITY_DESTRUCTION || (value && entity)) {
        recalculateVisuals = true;
    }
}

bool BaseOrderListIdleHUD::IsWantedAfter(const std::string& eventId, const Ref<GameEntity>& value) {
    if (!value || !entity) {
        return false;
    }
    if (eventId == Constants::EVENT_ENTITY_DESTRUCTION) {
        if (!value->isHighlight()) {
            // The owner is captured by reference count now, because the badge's `entity` may have
            // changed by the time the call runs.
            GameUtils::DelayedCall(this, ViewRefreshDelay,
                                   [this, owner = entity] { orderListSystem->SetOrderViewState(owner); });
        }
        return false;
    }
    return HasActiveOrderList(entity) && value->hasObjectData() &&
           std::ranges::any_of(entity->orderList().orderList, [&](const auto& order) {
               // A line may name one object or a whole type, so both ids are compared. At 2 of 3
               // the line still wants the object; at 3 of 3 it does not.
               return (order->id == value->objectId() || order->id == value->typeId()) && order->amount < order->target;
           });
}

void BaseOrderListIdleHUD::LateUpdate() {
    if (recalculateVisuals) {
        // Cleared before the work, so a request raised during the calculation survives for the
        // next frame.
        recalculateVisuals = false;
        canFillOrder = HasActiveOrderList(entity) && HasResourcesForOrder();
    }
}

bool BaseOrderListIdleHUD::HasActiveOrderList(const Ref<GameEntity>& entity) {
    if (!entity || !entity->hasObjectData() || !entity->hasOrderList()) {
        return false;
    }
    if (entity->typeId() == Constants::OBJECT_TYPE_SHIP || entity->isShipPart()) {
        return false;
    }
    // A list that is filled but still in the Order state no longer counts as waiting.
    return entity->orderList().currentState == OrderListState::Order && !entity->orderList().Filled();
}

// Returns at the first thing that could be delivered: wanted types first, then single objects,
// then the lines of a staged list.
bool BaseOrderListIdleHUD::HasResourcesForOrder() const {
    if (!entity || !entity->hasOrderList()) {
        return false;
    }
    const OrderListComponent& list = entity->orderList();
    // An id in the data that has no line in the running order counts as closed, as does a line
    // that has reached its target.
    const auto isOpen = [&](const std::string& orderId) {
        const auto order = list.GetOrder(orderId);
        return order && order->amount < order->target;
    };
    for (const auto& [typeId, count] : list.data->typeOrderList) {
        if (count >= 1 && isOpen(typeId) && supply.HasTypeAnywhere(typeId)) {
            return true;
        }
    }
    for (const auto& [objectId, count] : list.data->objectOrderList) {
        if (count >= 1 && isOpen(objectId) && supply.HasObject(objectId)) {
            return true;
        }
    }
    // Staged lists are judged by the lines now in the order rather than by the data, and lists
    // without stages skip this step.
    const auto canFillStage = [&](const auto& order) { return isOpen(order->id) && supply.HasType(order->id); };
    return !list.data->listOfTypeOrderList.empty() && std::ranges::any_of(list.orderList, canFillStage);
}

}  // namespace brinehold
