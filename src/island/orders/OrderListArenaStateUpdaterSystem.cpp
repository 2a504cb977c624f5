/*
 * Goes over the objects with an order list once, at initialization, and hands those in
 * RequiresArenaCompletion to OrderListSystem, which checks the arena itself and so leaves a
 * purchased order waiting if its arena is not done.
 */
#include "island/orders/OrderListArenaStateUpdaterSystem.h"

#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/OrderListComponent.h"
#include "island/orders/OrderListSystem.h"

namespace brinehold {

void OrderListArenaStateUpdaterSystem::Initialize() {
    constexpr Matcher Orders = GameMatcher::AllOf(GameMatcher::ObjectData, GameMatcher::OrderList);
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Orders)) {
        if (entity->hasOrderList() && entity->orderList().currentState == OrderListState::RequiresArenaCompletion) {
            orderListSystem->TryCompleteOrder(entity);
        }
    }
}

}  // namespace brinehold
