/*
 * Polls the game state while enabled and shows or hides a hint to match. Each round checks the
 * player's level, finds a ship's open order and compares its cost and items with what the player
 * has. The hint shows only if all of it can be met.
 */
#include "ui/widgets/TutorialShipOrderHint.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/Contexts.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Lists.h"

namespace brinehold {
namespace {

constexpr double PollSeconds = 1;
constexpr Matcher ShipEntityMatcher = GameMatcher::AllOf(GameMatcher::Ship, GameMatcher::OrderList);

/// Null when there is no ship, or while its order is being completed.
const OrderListComponent* OpenShipOrders() {
    const auto ships = Contexts::sharedInstance().game.GetEntities(ShipEntityMatcher);
    // Of several ships, only the first that the query yields is looked at.
    if (ships.empty()) {
        return nullptr;
    }
    const OrderListComponent& orders = (*ships.begin())->orderList();
    // Points at the order list itself; ToggleHint uses it within one call and does not keep it
    // between polls.
    return orders.data && orders.currentState != OrderListState::UnderCompletion ? &orders : nullptr;
}

}  // namespace

REGISTER_SCRIPT(TutorialShipOrderHint);

void TutorialShipOrderHint::OnEnable() {
    updateRoutine = StartRoutine(Poll());
}

void TutorialShipOrderHint::OnDisable() {
    // Ends the loop, so that enabling again does not leave two running.
    updateRoutine.Stop();
}

Routine TutorialShipOrderHint::Poll() {
    while (true) {
        // The check comes before the wait, so the hint need not lag a second behind enabling.
        ToggleHint();
        co_await WaitSeconds(PollSeconds);
    }
}

void TutorialShipOrderHint::ToggleHint() {
    // Level 7 still gets the hint; at level 8 the node is destroyed, and the return keeps hintRoot
    // from being touched afterwards.
    if (runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel > MAXIMUM_PIRATE_LEVEL_REQUIRED_SHOW) {
        GetNode().Destroy();
        return;
    }
    const OrderListComponent* orders = OpenShipOrders();
    hintRoot->SetActive(orders && CanFillOrder(*orders));
}

bool TutorialShipOrderHint::CanFillOrder(const OrderListComponent& orders) const {
    const int goldCost = orders.data->scCost;
    // An order with no gold cost skips the currency check.
    if (goldCost > 0 && !runtimeCurrencyDataService->HasSC(goldCost)) {
        return false;
    }
    return Lists::All(orders.orderList, [this](const auto& order) { return CanDeliver(*order); });
}

bool TutorialShipOrderHint::CanDeliver(const OrderListComponent::Order& order) const {
    if (dataProviderSystem->IsInventoryItemType(order.id)) {
        // Only the remainder has to be in stock: with a target of 5 and an amount of 2, three are
        // enough.
        return inventoryService->GetItemQuantity(order.id) >= order.target - order.amount;
    }
    // Anything that is not an inventory item is looked for on the grid, where the id may match an
    // object or a type.
    return sceneSystem->GetEntityWithObjectIdOnGrid(order.id) || sceneSystem->GetEntityWithTypeIdOnGrid(order.id);
}

}  // namespace brinehold
