#pragma once

#include "data/records/enums/OrderListState.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;

/// The payload of "entity_order_list_state_changed". The two states may be the same.
struct OrderListStateChange {
    Ref<GameEntity> entity;
    OrderListState oldState = OrderListState::Order;
    OrderListState newState = OrderListState::Order;
};

}  // namespace brinehold
