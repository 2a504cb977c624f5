/*
 * Shows how long an order list still has to run and sells a shorter wait. Init binds the panel to
 * an entity and picks one of two modes, instant completion or halving, which sets both the price
 * and the effect of the button. Update redraws from the entity's completionTime, and once that is
 * negative it refreshes the parent HUD and lets go of the entity. OnSpeedUp writes the new time
 * into that same component, so the next Update notices a finished wait with no further signal.
 * Nothing here counts the time down.
 */
#include "island_hud/orders/OrderListUnderCompletionComponentHUD.h"

#include <cmath>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/time/TimeService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/OrderListData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/OrderListComponent.h"
#include "island_hud/OutOfCurrency.h"
#include "island_hud/orders/OrderListExpandHUD.h"
#include "island_hud/speed_up/SpeedUpTypeDetails.h"
#include "island_hud/speed_up/SpeedUpTypeHelper.h"
#include "platform/core/TimeSpan.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(OrderListUnderCompletionComponentHUD);

void OrderListUnderCompletionComponentHUD::Awake() {
    speedUpButton->onClick.Add(this, [this] { OnSpeedUp(); });
}

void OrderListUnderCompletionComponentHUD::Init(const Handle<OrderListExpandHUD>& hud, const Ref<GameEntity>& entity,
                                                const Ref<OrderListData>& orderListData) {
    orderListExpandHUD = hud;
    orderEntity = entity;
    // Any type other than ForceComplete is treated as halving, both in price and in effect.
    instantComplete = orderListData->speedUpType == SpeedUpType::ForceComplete;
    offersSpeedUp = !orderListData->hideHCSpeedup;
    speedUpInfoText->SetActive(instantComplete);
    reduceTime50PercentInfoText->SetActive(!instantComplete);
    // Draws at once instead of waiting for Update. The entity must already have its order list, as
    // ShowTimeAndCost does not check for one.
    ShowTimeAndCost();
}

void OrderListUnderCompletionComponentHUD::Update() {
    if (!orderEntity || !orderEntity->hasOrderList()) {
        return;
    }
    ShowTimeAndCost();
    if (!IsWaiting()) {
        orderListExpandHUD->UpdateOrderComponents();
        // Dropping the entity makes the parent refresh happen once per wait: the check at the top
        // then returns until Init binds another.
        orderEntity = nullptr;
    }
}

bool OrderListUnderCompletionComponentHUD::IsWaiting() const {
    // Zero still counts as waiting; only a negative time means the wait is over.
    return orderEntity && orderEntity->hasOrderList() && orderEntity->orderList().completionTime >= 0;
}

void OrderListUnderCompletionComponentHUD::ShowTimeAndCost() {
    const float timeLeft = orderEntity->orderList().completionTime;
    remainingTimeText->SetText(TimeService::GetFormattedTime(timeLeft));
    // In its last second the clock reads "00s": the wait is as good as over, and nothing is left to buy.
    speedUpContainer->SetActive(offersSpeedUp && timeLeft >= 1);
    // In instant mode the price falls with the time left, so it is redrawn along with the clock.
    speedUpCost->SetText(std::to_string(CurrentCost()));
}

int OrderListUnderCompletionComponentHUD::GetCost(const Ref<GameEntity>& entity) const {
    const OrderListComponent& list = entity->orderList();
    // Fractions of a second are cut off before pricing, so 90.7 seconds cost the same as 90 and
    // the price holds steady within a second.
    return GameUtils::ConvertToHardCurrency(dataProvider->GetGameConfig(),
                                            TimeSpan::FromSeconds(std::trunc(list.completionTime)),
                                            list.data->hcSpeedupCostMultiplier);
}

int OrderListUnderCompletionComponentHUD::CurrentCost() const {
    return instantComplete ? GetCost(orderEntity) : dataProvider->GetGameConfig()->timerSpeedUpGobalHC;
}

void OrderListUnderCompletionComponentHUD::OnSpeedUp() {
    // The one-second limit matches the one that hides the button's container, so a tap cannot buy
    // time that is no longer on offer.
    if (!IsWaiting() || orderEntity->orderList().completionTime < 1) {
        return;
    }
    // Read once, before the time changes, so that the balance check, the payment and the tracking
    // all use the same amount.
    const int cost = CurrentCost();
    if (!runtimeCurrencyDataService->HasHC(cost)) {
        ShowOutOfGems(*guiService, "order_list_under_completion_component_hud", orderEntity->objectId());
        return;
    }
    runtimeCurrencyDataService->SpendHC(cost);
    AnalyticTracker::TrackSpendHC(instantComplete ? Constants::ANALYTIC_COMPLETE_TIME : "halve_time", cost,
                                  SpeedUpTypeHelper::DEFAULT_TRACKED_ITEM, orderEntity->objectId());

    // Must stay a reference: the assignments below change the entity's own component, not a copy.
    float& timeLeft = orderEntity->orderList().completionTime;
    if (instantComplete) {
        timeLeft = SpeedUpTypeDetails::TimeIsUp;
    } else {
        // A short remainder ends the wait outright: 100 seconds become 50, but 60 would become 30,
        // which is under the limit in Halved, and so yields TimeIsUp.
        timeLeft = HalveSpeedUpTypeDetails::Halved(timeLeft);
        GameUtils::FlashUI(&GetNode(), SpeedUpTypeHelper::SPEED_UP_FLASH_LERP_LENGTH);
    }
    GameUtils::FlashUI(&orderListExpandHUD->GetNode(), SpeedUpTypeHelper::SPEED_UP_FLASH_LERP_LENGTH);
}

}  // namespace brinehold
