#include "island_hud/orders/TimedOrderListHUD.h"

#include <string>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/TimeService.h"
#include "data/records/economy/OrderListData.h"
#include "entities/GameEntity.h"
#include "entities/components/OrderListComponent.h"
#include "entities/factory/FactoryGUI.h"
#include "island/orders/OrderListSystem.h"
#include "platform/core/Format.h"
#include "platform/scene/animation/Animator.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

REGISTER_SCRIPT(TimedOrderListHUD);

void TimedOrderListHUD::Awake() {
    if (collectReadyButton) {
        collectReadyButton->onClick.Add(this, [this] { CollectReady(); });
    }
}

void TimedOrderListHUD::CollectReady() {
    if (!entity || !entity->hasOrderList() || entity->orderList().currentState != OrderListState::CompleteReady) {
        return;
    }
    if (!orderListSystem->HasRoomForCompletion(*entity)) {
        factoryGui->DisplayFloatingTextAtTouch(Localization::Translate("General/NoSpace"));
        return;
    }
    orderListSystem->TryCompleteOrder(entity);  // May destroy the entity.
}

void TimedOrderListHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    BaseOrderListIdleHUD::Setup(hudId, owner);
    toldReady = false;
    ShipAnimator->SetEnabled(IsShip());
    // The ship's arrow beckons, and stands for her and her deck: a tap on it opens her card, with what she wants,
    // rather than falling on the deck beneath.
    if (!templateTapsOwner) {
        templateTapsOwner = static_cast<bool>(tapsOwner);
    }
    tapsOwner = *templateTapsOwner || IsShip();
}

bool TimedOrderListHUD::IsShip() const {
    return entity && entity->hasObjectData() && entity->typeId() == Constants::OBJECT_TYPE_SHIP;
}

void TimedOrderListHUD::UpdateHUD() {
    if (!entity || !entity->hasOrderList()) {
        return;
    }
    const OrderListComponent& list = entity->orderList();
    const OrderListState state = list.currentState;
    const bool isLocked = supply.IsLockedByLevel(*list.data);
    const bool isOpen = state == OrderListState::Order && !isLocked;
    const bool invites = IsShip() || entity->isShipPart() || CanFillOrder();

    // A part of the ship folds her arrow into the ship's, which counts what waits on her deck.
    const bool folded = isOpen && entity->isShipPart() && deck.ShipStandsForThem();
    IdleObjectContainer->SetActive(isOpen && !invites);
    // The magnifier says "look at what it wants": a tap on it opens the object's card, as a tap on the object does,
    // rather than falling on whatever lies behind the badge.
    tapsOwner = templateTapsOwner.value_or(false) || IsShip() || IdleObjectContainer->ActiveSelf();
    OrderObjectContainer->SetActive(isOpen && invites && !folded);
    if (whose) {
        deck.ShowWhose(*whose, *entity, OrderObjectContainer->ActiveSelf() && !IsShip());
    }
    if (deckCount) {
        const int open = isOpen && IsShip() ? deck.CountOpen() : 0;
        deckCount->SetActive(open > 1);
        deckCountText->SetText(std::to_string(open));
    }
    UnderCompletionObjectContainer->SetActive(state == OrderListState::UnderCompletion);
    CompletedObjectContainer->SetActive(state == OrderListState::CompleteReady);
    // The first ready ship is shown its check by the tutorial's hand: it is told once the check is on the screen.
    if (state == OrderListState::CompleteReady && !std::exchange(toldReady, true)) {
        tutorialService->Notify("orderReady?" + entity->objectId());
    } else if (state != OrderListState::CompleteReady) {
        toldReady = false;
    }
    if (ArenaObjectContainer) {
        ArenaObjectContainer->SetActive(state == OrderListState::RequiresArenaCompletion);
    }
    LockedContainer->SetActive(isLocked);
    fillImage->SetFillAmount(list.GetFillPercentage());
    if (state == OrderListState::UnderCompletion) {
        TimeText->SetText(TimeService::GetFormattedTime(list.completionTime, /*showSeconds=*/false));
    }
}

void TimedOrderListHUD::Receive(const std::string& eventId, const Ref<GameEntity>& value) {
    BaseOrderListIdleHUD::Receive(eventId, value);
    if (IsWantedAfter(eventId, value)) {
        ShowOrderLook();
    }
}

void TimedOrderListHUD::ShowOrderLook() {
    const Handle<Node> idle = entity->GetPivot(IDLE);
    const Handle<Node> order = entity->GetPivot(ORDER);
    if (!idle || !order) {
        ErrorReporting::RecordException("Invalid ViewSceneComponent Structure",
                                        Format("TimedOrderList is expected to have both idle and order transforms. "
                                               "Missing Idle {0}.  Missing Order {1}",
                                               !idle, !order));
        return;
    }
    idle->SetActive(false);
    order->SetActive(true);
}

}  // namespace brinehold
