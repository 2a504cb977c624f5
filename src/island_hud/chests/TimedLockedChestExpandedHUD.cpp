/*
 * Drives the card of a timed chest from the entity's timed command, whose `enabled` flag separates
 * a waiting chest from a running one. Unlock sets that flag, and OnSpeedUp then takes gems to
 * shorten the remaining time. Both write straight to the component and call UpdateHUD to show the
 * result, so the card keeps no timer of its own. Setup must come before a speed-up, since it loads
 * the config that holds the price.
 */
#include "island_hud/chests/TimedLockedChestExpandedHUD.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "app/base/time/TimeService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactorySteps.h"
#include "island_hud/OutOfCurrency.h"
#include "island_hud/speed_up/SpeedUpTypeDetails.h"
#include "island_hud/speed_up/SpeedUpTypeHelper.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(TimedLockedChestExpandedHUD);

void TimedLockedChestExpandedHUD::Awake() {
    LockedChestCard::Awake();
    unlockButton->onClick.Add(this, [this] { Unlock(); });
    speedUpButton->onClick.Add(this, [this] { OnSpeedUp(); });
}

void TimedLockedChestExpandedHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    LockedChestCard::Setup(hudId, owner);
    gameConfig = dataProviderSystem->GetGameConfig();
    // UpdateHUD does not touch this container. It is set here for a chest whose timer already
    // runs, and in Unlock for one started from this card.
    speedUpContainer->SetActive(entity->hasTimedCommand() && entity->timedCommand().enabled);
    speedUpCost->SetText(std::to_string(gameConfig->timerSpeedUpGobalHC));
    UpdateHUD();
}

void TimedLockedChestExpandedHUD::OnScreen() {
    LockedChestCard::OnScreen();
    GetNode().SetActive(true);
}

void TimedLockedChestExpandedHUD::UpdateHUD() {
    // Without a timer the containers keep the state they had.
    if (!entity || !entity->hasTimedCommand()) {
        return;
    }
    const TimedCommandComponent& timer = entity->timedCommand();
    timerStoppedContainer->SetActive(!timer.enabled);
    timerStartedContainer->SetActive(timer.enabled);
    if (timer.enabled) {
        remainingTime->SetText(TimeService::GetFormattedTime(timer.remainingTime, true));
    }
}

void TimedLockedChestExpandedHUD::Unlock() {
    // A second click finds the timer enabled and stops here, so a running chest is not started
    // again.
    if (!entity || !entity->hasTimedCommand() || entity->timedCommand().enabled) {
        return;
    }
    if (entity->hasView()) {
        FactorySteps::SetViewState(*entity, "inProgress");
    }
    entity->timedCommand().enabled = true;
    speedUpContainer->SetActive(true);
    UpdateHUD();
}

void TimedLockedChestExpandedHUD::OnSpeedUp() {
    if (!entity || !entity->hasTimedCommand() || !entity->timedCommand().enabled) {
        return;
    }
    // The same config field fills the cost label in Setup, so label and charge agree.
    const int price = gameConfig->timerSpeedUpGobalHC;
    if (!runtimeCurrencyDataService->HasHC(price)) {
        ShowOutOfGems(*guiService, ORIGIN_SCREEN, entity->objectId());
        return;
    }
    runtimeCurrencyDataService->SpendHC(price);
    // A reference, so the shortened time lands in the entity and UpdateHUD below reads the new
    // value.
    TimedCommandComponent& timer = entity->timedCommand();
    timer.remainingTime = HalveSpeedUpTypeDetails::Halved(timer.remainingTime);
    GameUtils::FlashUI(&GetNode(), SpeedUpTypeHelper::SPEED_UP_FLASH_LERP_LENGTH);
    AnalyticTracker::TrackSpendHC("halve_time", price, SpeedUpTypeHelper::DEFAULT_TRACKED_ITEM, entity->objectId());
    UpdateHUD();
}

}  // namespace brinehold
