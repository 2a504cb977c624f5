/*
 * Draws the card of a selected locked chest and carries out what its buttons ask for. Setup
 * fetches the chest's two data records and its speed-up details, and UpdateUI then picks a face: a
 * chest with no onTimeoutCommand is premium, one with such a command is timed. The timed face
 * splits again on the enabled flag of the entity's timed command, which the idle button sets and
 * the drawing code reads back. Later refreshes go through UpdateHUD, which hands the timer's text
 * and bar to speedUpTypeHelper. Each button handler checks the entity before anything else.
 */
#include "island_hud/chests/LockedObjectContextHUD.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/TimeService.h"
#include "app/base/utils/Utils.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/island/LockedGridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactorySteps.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island_hud/chests/LockedObjectPanelViewPresenter.h"
#include "island_hud/chests/PremiumChestUnlock.h"
#include "island_hud/confirmation/ConfirmationPanelViewPresenter.h"
#include "island_hud/speed_up/SpeedUpTypeDetails.h"
#include "island_hud/speed_up/SpeedUpTypeDetailsFactory.h"
#include "island_hud/speed_up/SpeedUpTypeHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/confirmation_panel.h"
#include "ui/panel_ids/loading_opaque.h"
#include "ui/panel_ids/locked_object_panel.h"

namespace brinehold {

REGISTER_SCRIPT(LockedObjectContextHUD);

void LockedObjectContextHUD::Awake() {
    HUD_Object::Awake();
    infoButton->onClick.Add(this, [this] { OnInfoButton(); });
    timedIdleStateButton->onClick.Add(this, [this] { OnTimedIdleStateButton(); });
    timedInProgressStateButton->onClick.Add(this, [this] { OnTimedInProgressStateButton(); });
    premiumStateButton->onClick.Add(this, [this] { OnPremiumStateButton(); });
}

// The base Setup goes first, because the lookups below read entity. speedUpTypeDetails is cleared
// before the check, so a chest without records cannot be hurried with the details of an earlier
// one: OnTimedInProgressStateButton stops on null.
void LockedObjectContextHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    gridObjectData = dataProviderSystem->GetGridObjectData(entity->objectId());
    lockedGridObjectData = dataProviderSystem->GetLockedGridObjectData(entity->objectId());
    speedUpTypeDetails = nullptr;
    if (!gridObjectData || !lockedGridObjectData) {
        ErrorReporting::RecordException("LockedObjectContextHUD", "No locked object data for " + entity->objectId());
        return;
    }
    speedUpTypeDetails = speedUpTypeDetailsFactory->Create(lockedGridObjectData->speedUpType, gridObjectData);
    UpdateUI(entity);
}

// Needs gridObjectData; UpdateUI makes sure of it before it draws either state.
std::string LockedObjectContextHUD::Description() const {
    return GameUtils::UpdateGridObjectDescriptionText(
        gridObjectData, Localization::Translate("GridObjectsDescription/" + gridObjectData->objectId));
}

// The share of time left, not of time passed, so the bar drains: 30 left of 120 gives 0.25. A
// maxTime of zero gives an empty bar instead of a division by zero. The entity must have a timed
// command.
float LockedObjectContextHUD::TimerFill() const {
    const TimedCommandComponent& timer = entity->timedCommand();
    return timer.maxTime > 0 ? timer.remainingTime / timer.maxTime : 0;
}

void LockedObjectContextHUD::UpdateUI(const Ref<GameEntity>& owner) {
    if (!owner || !gridObjectData || !lockedGridObjectData) {
        return;
    }
    // The rarity's number is the index of its frame, so the order of the child nodes has to follow
    // the enum. With the number 2 only the node at index 2 is on; a number past the end of the
    // list leaves all frames off.
    const int rarity = static_cast<int>(lockedGridObjectData->rarity);
    for (std::size_t index = 0; index < raritySceneObjects.size(); ++index) {
        raritySceneObjects.at(index)->SetActive(static_cast<int>(index) == rarity);
    }
    // The button and its picture are separate children, so both have to follow showInfo.
    infoButton->GetNode().SetActive(lockedGridObjectData->showInfo);
    infoButtonImage->SetActive(lockedGridObjectData->showInfo);
    if (gridObjectData->onTimeoutCommand.empty()) {
        ShowPremiumState();
    } else {
        ShowTimedState();
    }
}

// Switches both roots, not just its own, so that a card last drawn for a timed chest does not keep
// the timed face underneath.
void LockedObjectContextHUD::ShowPremiumState() {
    timedStateSceneObject->SetActive(false);
    premiumStateSceneObject->SetActive(true);
    premiumNameText->SetText(Localization::Translate("GridObjects/" + gridObjectData->objectId));
    premiumPreviewImage->SetSprite(spriteAtlasService->GetSprite(lockedGridObjectData->previewImage));
    premiumStateDescriptionText->SetText(Description());
    premiumStateCostText->SetText(std::to_string(gridObjectData->hardCurrencyPrice));
}

void LockedObjectContextHUD::ShowTimedState() {
    premiumStateSceneObject->SetActive(false);
    timedStateSceneObject->SetActive(true);
    timedNameText->SetText(Localization::Translate("GridObjects/" + gridObjectData->objectId));
    timedPreviewImage->SetSprite(spriteAtlasService->GetSprite(lockedGridObjectData->previewImage));
    // The component is read only once hasTimedCommand has confirmed it. A timer that exists but is
    // not enabled counts as idle.
    const bool running = entity->hasTimedCommand() && entity->timedCommand().enabled;
    timedIdleStateSceneObject->SetActive(!running);
    timedInProgressStateSceneObject->SetActive(running);
    if (!running) {
        timedIdleStateDescriptionText->SetText(Description());
        return;
    }
    timedInProgressStateTimerText->SetText(TimeService::GetFormattedTime(entity->timedCommand().remainingTime));
    timedInProgressStateProgressSlider->SetValue(TimerFill());
    timedInProgressStateCostText->SetText(std::to_string(speedUpTypeDetails->CalculateCost(entity)));
    const SpeedUpType type = lockedGridObjectData->speedUpType;
    // The two nodes turn on HCForceComplete, the two texts on HalveTime. HalveTime gives the
    // locked node with the halve text; HCForceComplete gives the expiring node with the unlock
    // text switched on; other types give the locked node with the unlock text.
    const bool expiring = type == SpeedUpType::HCForceComplete;
    const bool halving = type == SpeedUpType::HalveTime;
    timedInProgressLockedStateSceneObject->SetActive(!expiring);
    timedInProgressUnlockText->SetActive(!halving);
    timedInProgressExpiringStateSceneObject->SetActive(expiring);
    timedInProgressHalveTimeText->SetActive(halving);
}

// The slider goes in as a callback, so the helper can have it refreshed without knowing the
// control. TimerFill reads the timer when the callback runs, not when it is made.
void LockedObjectContextHUD::UpdateHUD() {
    HUD_Object::UpdateHUD();
    speedUpTypeHelper->UpdateHUD(entity, timedInProgressStateTimerText,
                                 [this] { timedInProgressStateProgressSlider->SetValue(TimerFill()); });
}

void LockedObjectContextHUD::OnInfoButton() {
    if (!entity) {
        return;
    }
    // The delayed callback holds its own Ref to the chest and injects the GUIService anew, so it
    // reads no member of this card, whose entity may be another by then.
    const Ref<GameEntity> chest = entity;
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_OPAQUE);
    GameUtils::DelayedCall(this, INFO_PANEL_DELAY, [chest] {
        Injected<GUIService> gui;
        // A chest disabled during the delay gets no page, so the blank screen is taken down here.
        // On the other path the page's Setup closes it, whether it draws or gives up.
        if (!chest->isEnabled()) {
            gui->ClosePanelView(Constants::PANEL_ID_LOADING_OPAQUE);
            return;
        }
        gui->OpenPanelView<LockedObjectPanelViewPresenter>(Constants::PANEL_ID_LOCKED_OBJECT_PANEL)->Setup(chest);
    });
    objectSelectorHUDSystem->ShowIdleHUDForEntity(chest);
}

// Starts a lock once: an enabled timer is refused, so a second press does not report start_timer
// again.
void LockedObjectContextHUD::OnTimedIdleStateButton() {
    if (!entity || !entity->hasTimedCommand() || entity->timedCommand().enabled) {
        return;
    }
    if (entity->hasView()) {
        FactorySteps::SetViewState(*entity, "inProgress");
        AnalyticTracker::TrackChest("start_timer",
                                    Injected<RuntimePlayerDataService>()->GetRuntimePlayerData()->currentLevelId,
                                    entity->objectId(), {});
    }
    // Set before the redraw, since UpdateUI shows the in-progress state because of this flag.
    entity->timedCommand().enabled = true;
    UpdateUI(entity);
}

void LockedObjectContextHUD::OnTimedInProgressStateButton() {
    if (!entity || !speedUpTypeDetails) {
        return;
    }
    // Copied for the callback, so that the tracking names the chest and the speed-up that were
    // paid for even if Setup has given the card another chest meanwhile.
    const std::string objectId = entity->objectId();
    const Ref<SpeedUpTypeDetails> details = speedUpTypeDetails;
    speedUpTypeHelper->SpeedUp(entity, details, &GetNode(), ORIGIN_SCREEN, [this, details, objectId](int cost) {
        AnalyticTracker::TrackSpendHC(details->DefaultSpendHCTrackingType, cost,
                                      SpeedUpTypeHelper::DEFAULT_TRACKED_ITEM, objectId);
        UpdateHUD();
    });
}

void LockedObjectContextHUD::OnPremiumStateButton() {
    if (!entity || !gridObjectData) {
        return;
    }
    // Asked before the panel opens, so a player who is short of gems does not get the question.
    if (!PremiumChestUnlock::CanAfford(*gridObjectData, PREMIUM_ORIGIN_SCREEN)) {
        return;
    }
    const int price = gridObjectData->hardCurrencyPrice;
    const std::string text =
        Utils::FormatWith(Localization::Translate("General/UnlockLockedObject"), std::to_string(price));
    // Nothing is spent here; the payment waits in PayForPremiumUnlock, which is handed over as the
    // answer's action.
    guiService->OpenPanelView<ConfirmationPanelViewPresenter>(Constants::PANEL_ID_CONFIRMATION)
        ->SetData(Localization::Translate("General/Unlock"), text, Owner(this).Bind([this] { PayForPremiumUnlock(); }));
}

/// The balance is not asked again: the question only stands while the price is held.
void LockedObjectContextHUD::PayForPremiumUnlock() {
    // The question may stand for a while, so the chest and its record are checked anew.
    if (!entity || !entity->isEnabled() || !gridObjectData) {
        return;
    }
    const Ref<GameEntity> chest = entity;
    const std::string command = gridObjectData->onPremiumUnlockCommand;
    // The payment precedes the command, and a false result ends the method: no flash and no
    // unlock. The command then gets the local copies, which a change to the card's members cannot
    // affect.
    if (!PremiumChestUnlock::Pay(*gridObjectData, command, "LockedObjectContextHUD")) {
        return;
    }
    GameUtils::FlashUI(&GetNode(), SpeedUpTypeHelper::SPEED_UP_FLASH_LERP_LENGTH);
    commandSystem->Execute({}, command, chest);
    UpdateHUD();
}

}  // namespace brinehold
