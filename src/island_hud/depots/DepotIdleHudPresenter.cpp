/*
 * Chooses which badges float over a depot and counts down to its next delivery. Setup, a seed tap
 * and an expired countdown all lead to StartDelayedSetup, which calls ShowBadges after a short
 * wait; a pirate level-up updates two badges directly through Receive. Setup subscribes to both
 * the event dispatcher and the message broker, and CleanUp has to leave both.
 */
#include "island_hud/depots/DepotIdleHudPresenter.h"

#include <cmath>
#include <string>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/messages/GameMessages.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/time/TimeService.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameServices.h"
#include "commands/logic/depots/IDepotLogic.h"
#include "commands/utilities/GameUtils.h"
#include "entities/GameEntity.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(DepotIdleHudPresenter);

namespace {

// Measured in server time; negative once the moment has passed.
double SecondsUntil(DateTime when) {
    return (when - Injected<TimeService>()->GetServerTime()).TotalSeconds();
}

}  // namespace

void DepotIdleHudPresenter::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    StartDelayedSetup();
    EventDispatcherService<int>::Subscribe(this, Constants::EVENT_PIRATE_LEVEL_UP);
    services->MessageBrokerService().Subscribe(this, &DepotIdleHudPresenter::OnSeedTap);
}

void DepotIdleHudPresenter::CleanUp() {
    // Dropped before the rest is torn down, so that no waiting call reaches ShowBadges afterwards.
    pendingSetups.Renew();
    HUD_Object::CleanUp();
    EventDispatcherService<int>::Unsubscribe(this);
    services->MessageBrokerService().UnsubscribeAll(this);
}

void DepotIdleHudPresenter::OnSeedTap(const SeedTapEvent& /*message*/) {
    StartDelayedSetup();
}

// The wait ignores the time scale, so badges still appear while the game clock is stopped.
void DepotIdleHudPresenter::StartDelayedSetup() {
    GameUtils::DelayedCall(
        pendingSetups, SETUP_DELAY, [this] { ShowBadges(); }, /*ignoreTimeScale=*/true);
}

// The entity is checked here and not when the call is scheduled, because it can change or be
// disabled during the wait.
void DepotIdleHudPresenter::ShowBadges() {
    if (!entity || !entity->isEnabled() || !entity->hasDepot()) {
        return;
    }
    const DepotInfo info = gameDataProvider->DepotDataProvider().GetDepotInfo(entity);
    const bool locked = info.IsLocked;
    pirateLevelText->SetText(std::to_string(info.UnlockLevel));
    progressTimeText->SetText(
        TimeService::GetFormattedTime(std::trunc(SecondsUntil(info.DeliveryInfo.DeliveryDateTime)), false));
    piratePowerLockState->SetActive(info.IsManageLocked && info.IsUpgradeLocked && !info.IsUpgrading);
    // The order of these lines matters: uncrewedState reads the orderReadyState just set, and
    // orderState reads uncrewedState. An uncrewed depot whose upgrade is due thus shows the
    // collect badge and not the crew one, and an uncrewed depot that could be upgraded shows the
    // crew badge alone of those three.
    orderReadyState->SetActive(info.IsUpgrading && SecondsUntil(info.EndUpgradeTime()) <= 0 && !locked);
    uncrewedState->SetActive(!info.IsManageLocked && !orderReadyState->ActiveSelf() &&
                             info.State == DepotState::Uncrewed && !locked);
    orderState->SetActive(!uncrewedState->ActiveSelf() && !info.IsUpgradeLocked && !info.IsUpgrading && !locked);
    readyState->SetActive(info.State == DepotState::Ready && !locked);
    inProgressState->SetActive(info.State == DepotState::Idle && !locked);
    // A depot has no order to fill up; the badge shows a full ring.
    orderFillImage->SetFillAmount(1);
}

// Does work only while the in-progress badge is up. Once the delivery time has passed, the delayed
// setup reads the depot again and picks the badges for its new state.
void DepotIdleHudPresenter::UpdateHUD() {
    if (!entity || !entity->hasDepot() || !inProgressState->ActiveSelf()) {
        return;
    }
    const DepotDeliveryInfo delivery = gameDataProvider->DepotDataProvider().GetDepotDeliveryInfo(entity);
    const double left = SecondsUntil(delivery.DeliveryDateTime);
    progressTimeText->SetText(TimeService::GetFormattedTime(std::trunc(left), false));
    if (left < 0) {
        StartDelayedSetup();
    }
}

// Other event ids are ignored, and so is the level that comes with the event: the locks are read
// from the depot's record.
void DepotIdleHudPresenter::Receive(const std::string& eventId, const int& /*level*/) {
    if (eventId != Constants::EVENT_PIRATE_LEVEL_UP || !entity || !entity->hasDepot()) {
        return;
    }
    const DepotInfo info = gameDataProvider->DepotDataProvider().GetDepotInfo(entity);
    piratePowerLockState->SetActive(info.IsManageLocked && info.IsUpgradeLocked && !info.IsUpgrading);
    orderState->SetActive(info.IsManageLocked && !info.IsUpgradeLocked && !info.IsUpgrading);
}

}  // namespace brinehold
