/*
 * Drives the card of one depot: it turns the depot's record into texts, badges and buttons, and
 * turns clicks into commands. RefreshView lays out the whole card from a fresh DepotInfo, while
 * UpdateHUD moves the countdown and its gem price between refreshes and calls RefreshView when
 * time runs out. Gem payments pass through AskToPay, which checks the balance and hands the action
 * to a confirmation panel, so that action can run long after the click and has to check the depot
 * again. Setup subscribes to the message broker and CleanUp unsubscribes, so the two belong
 * together.
 */
#include "island_hud/depots/DepotHudPresenter.h"

#include <cmath>
#include <string>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/messages/GameMessages.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "app/base/time/TimeService.h"
#include "app/base/utils/Utils.h"
#include "commands/dispatch/CommandService.h"
#include "commands/logic/GameCommands.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameServices.h"
#include "commands/logic/crew/ICrewLogic.h"
#include "commands/logic/depots/IDepotLogic.h"
#include "commands/utilities/ConversionUtils.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/BuildingComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island_hud/OutOfCurrency.h"
#include "island_hud/confirmation/ConfirmationPanelViewPresenter.h"
#include "island_hud/depots/DepotCrewSelectionPanelViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/confirmation_panel.h"
#include "ui/panel_ids/crew_depot_selection_panel.h"
#include "ui/panel_ids/plans_information_panel.h"

namespace brinehold {

REGISTER_SCRIPT(DepotHudPresenter);

// The click handlers are added here and not in Setup, so setting the card up again for another
// depot does not add a second handler to a button.
void DepotHudPresenter::Awake() {
    HUD_Object::Awake();
    hcUpgradeButton->onClick.Add(this, [this] { OnGemUpgrade(); });
    scUpgradeButton->onClick.Add(this, [this] { OnPlansUpgrade(); });
    confirmUpgradeButton->onClick.Add(this, [this] { OnConfirmUpgrade(); });
    finishTimeButton->onClick.Add(this, [this] { OnFinishNow(); });
    manageButton->onClick.Add(this, [this] { OnManage(); });
}

// The base Setup comes first because TrackDepot and RefreshView read the inherited entity. The
// subscriptions come last, after the card has been filled in.
void DepotHudPresenter::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    TrackDepot("click");
    // The title takes its island from the player's current level, not from the depot: an id of "x"
    // looks up the key "Islands/x".
    const std::string island = runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId;
    titleText->SetText(
        Utils::FormatWith(Localization::Translate("General/DepotTitle"), Localization::Translate("Islands/" + island)));
    RefreshView();
    services->MessageBrokerService().Subscribe(this, &DepotHudPresenter::OnOrderFilled);
    services->MessageBrokerService().Subscribe(this, &DepotHudPresenter::OnToggleButtons);
}

void DepotHudPresenter::CleanUp() {
    HUD_Object::CleanUp();
    services->MessageBrokerService().UnsubscribeAll(this);
}

// Sends one analytics event with the size of the crew and the sum of its star levels. Two members
// with 2 and 3 stars are reported as a crew of 2 with 5 stars; an empty crew gives 0 and 0.
void DepotHudPresenter::TrackDepot(const std::string& type) {
    if (!entity || !entity->hasObjectData() || !entity->hasDepot()) {
        return;
    }
    const auto& crew = entity->depot().CrewMembers;
    float stars = 0;
    for (const auto& member : crew) {
        stars += gameDataProvider->CrewDataProvider().GetInfo(member).StarLevel;
    }
    AnalyticTracker::TrackDepots(type, entity->objectId(), static_cast<int>(crew.size()), static_cast<int>(stars), "",
                                 "");
}

// Measured against server time and not the device clock. An end at 12:00:00 read at 12:00:05 gives
// -5.
double DepotHudPresenter::UpgradeTimeLeft(const DepotInfo& info) const {
    return (info.EndUpgradeTime() - Injected<TimeService>()->GetServerTime()).TotalSeconds();
}

int DepotHudPresenter::GemPriceOf(double seconds) const {
    return GameUtils::ConvertToHardCurrency(Injected<DataProviderSystem>()->GetGameConfig(),
                                            TimeSpan::FromSeconds(seconds), 1);
}

// Runs the countdown while an upgrade is under way. A visible confirm button means the time is
// already up, so the method then leaves the card alone; this also ends the cycle in which a
// negative time calls RefreshView, which shows that button.
void DepotHudPresenter::UpdateHUD() {
    if (!entity || !entity->hasDepot() || confirmUpgradeButton->GetNode().ActiveSelf() ||
        !entity->depot().IsUpgrading) {
        return;
    }
    const DepotInfo info = gameDataProvider->DepotDataProvider().GetDepotInfo(entity);
    const double left = UpgradeTimeLeft(info);
    finishTimeCostText->SetText(std::to_string(GemPriceOf(left)));
    // Fractions are cut off, not rounded: 59.9 seconds left is formatted as 59.
    timerText->SetText(TimeService::GetFormattedTime(std::trunc(left), false));
    if (left < 0) {
        RefreshView();
    }
}

// Rebuilds every state of the card from one DepotInfo snapshot, so it can be called after any
// change without knowing what was shown before. It does nothing when there is no depot.
void DepotHudPresenter::RefreshView() {
    if (!entity || !entity->hasDepot()) {
        return;
    }
    const DepotInfo info = gameDataProvider->DepotDataProvider().GetDepotInfo(entity);
    // Broken is told by the entity's type and not by a flag in the record. It selects the label,
    // the lock variant and the resource badge below.
    const bool broken = entity->typeId() == Constants::BROKEN_DEPOT_TYPE_ID;
    const bool locked = info.IsLocked;
    const bool upgradeLocked = info.IsUpgradeLocked;
    const bool upgrading = info.IsUpgrading;
    const bool manageLocked = info.IsManageLocked;
    const int crew = static_cast<int>(info.CrewMembers().size());
    const int maxLevel = gameDataProvider->DepotDataProvider().MaxLevel();

    depotLevelText->SetText(
        broken ? Localization::Translate("General/BrokenDepot")
               : Utils::FormatWith(Localization::Translate("General/Level"), std::to_string(info.Level)));
    levelLockText->SetText(std::to_string(info.UnlockLevel));
    scCostText->SetText(std::to_string(info.UpgradePlansCost));
    hcCostText->SetText(std::to_string(info.UpgradeHcCost));
    depotLevelUnlockButtonText->SetText(std::to_string(info.ManageUnlockLevel));
    // An upgrade lock is hidden at the top level, where there is no further upgrade to unlock, and
    // during an upgrade. With a top level of 10, an upgrade-locked depot shows the lock at level 3
    // but not at level 10, unless the depot itself is locked.
    const bool lockShown = (upgradeLocked && !upgrading && info.Level < maxLevel) || locked;
    piratePowerLockState->SetActive(lockShown);
    unlocksBrokenLockState->SetActive(lockShown && broken);
    unlocksFixedLockState->SetActive(lockShown && !broken);
    const bool canUpgrade = !upgradeLocked && !upgrading && !locked;
    scUpgradeButton->GetNode().SetActive(canUpgrade);
    hcUpgradeButton->GetNode().SetActive(canUpgrade);
    // The upgrade controls start hidden here and are turned on again below if an upgrade is
    // running. Without this reset, a finished upgrade would leave its timer or button on the card.
    finishTimeButton->GetNode().SetActive(false);
    confirmUpgradeButton->GetNode().SetActive(false);
    ShowTimer(false);
    hand->SetActive(info.State == DepotState::Uncrewed && !manageLocked);
    manageButton->GetNode().SetActive(!manageLocked);
    // The three scene objects exclude one another: a broken depot can show the resource one, a
    // repaired depot shows the no-crew or the tax one depending on whether it has at least one
    // member, and a locked depot shows none.
    resourceSceneObject->SetActive(broken && !upgrading && !locked);
    noCrewSceneObject->SetActive(crew < 1 && !broken && !locked);
    taxSceneObject->SetActive(crew >= 1 && !broken && !locked);
    taxText->SetText("+" + std::to_string(info.taxGold));

    if (upgrading) {
        const double left = UpgradeTimeLeft(info);
        // Finish-now and confirm split at zero, so one of them shows during an upgrade and never
        // both: 30 seconds left gives the timer and finish-now, 0 or less gives confirm alone.
        finishTimeButton->GetNode().SetActive(left > 0);
        ShowTimer(left > 0);
        confirmUpgradeButton->GetNode().SetActive(left <= 0);
        timerText->SetText(TimeService::GetFormattedTime(std::trunc(left), false));
        finishTimeCostText->SetText(std::to_string(GemPriceOf(left)));
    } else if (!upgradeLocked) {
        scUpgradeButton->SetInteractable(true);
    }
}

// The text is required and the frame is optional, so a card without a frame still shows and hides
// its countdown.
void DepotHudPresenter::ShowTimer(bool shown) {
    timerText->GetNode().SetActive(shown);
    if (timerContainer) {
        timerContainer->SetActive(shown);
    }
}

// A filled order leads to the gem cost being read again. Just that text is replaced; the rest of
// the card stays as the last RefreshView left it.
void DepotHudPresenter::OnOrderFilled(const OrderFilledEvent& /*message*/) {
    if (!entity || !entity->hasDepot()) {
        return;
    }
    hcCostText->SetText(std::to_string(gameDataProvider->DepotDataProvider().GetDepotInfo(entity).UpgradeHcCost));
}

// Changes whether the four upgrade buttons react, not whether they are visible. The manage button
// is not part of the switch.
void DepotHudPresenter::OnToggleButtons(const ToggleOrderHudFillButtonsTutorialEvent& message) {
    for (Button* button :
         {hcUpgradeButton.Get(), scUpgradeButton.Get(), confirmUpgradeButton.Get(), finishTimeButton.Get()}) {
        button->SetInteractable(message.IsEnabled);
    }
}

// Pays with plans and needs no confirmation. A balance equal to the cost is enough; with less, the
// plans information panel opens and no command is sent.
void DepotHudPresenter::OnPlansUpgrade() {
    if (!entity || !entity->hasDepot()) {
        return;
    }
    const DepotInfo info = gameDataProvider->DepotDataProvider().GetDepotInfo(entity);
    if (runtimeCurrencyDataService->GetRuntimeCurrencyData()->plansCurrency < info.UpgradePlansCost) {
        services->UiService().OpenPanelView(Constants::PANEL_ID_PLANS_INFORMATION_PANEL);
        return;
    }
    services->CommandService().ExecuteCommand(UpgradeDepotCommand(entity, false));
    // The refresh follows the command so that the card reads the depot's new state, and the
    // tutorial is told after both.
    RefreshView();
    tutorialService->Notify("order_upgrade_start");
}

// Either opens the out-of-gems flow and drops the action, or passes the action to the confirmation
// panel. At a price of 50, a balance of 49 takes the first way and 50 the second. Callers must
// have checked entity, since its id is read here without a check.
void DepotHudPresenter::AskToPay(int price, Action<> pay) {
    if (runtimeCurrencyDataService->GetRuntimeCurrencyData()->hardCurrency < price) {
        ShowOutOfGems(services->UiService(), ORIGIN_SCREEN, entity->objectId());
        return;
    }
    const std::string text = Utils::FormatWith(Localization::Translate("General/CompleteOrderConfirmation"),
                                               ConversionUtils::FormatCost(price));
    services->UiService()
        .OpenPanelView<ConfirmationPanelViewPresenter>(Constants::PANEL_ID_CONFIRMATION)
        ->SetData(Localization::Translate("General/CompleteOrder"), text, std::move(pay), true);
}

void DepotHudPresenter::OnGemUpgrade() {
    if (!entity || !entity->hasDepot()) {
        return;
    }
    const int price = gameDataProvider->DepotDataProvider().GetDepotInfo(entity).UpgradeHcCost;
    // The depot is captured by value because the answer comes later, when the card may show
    // another depot or none. The action goes ahead only if the card still shows that depot and it
    // is still enabled.
    AskToPay(price, Owner(this).Bind([this, depot = entity] {
        if (entity != depot || !depot->isEnabled()) {
            return;
        }
        services->CommandService().ExecuteCommand(UpgradeDepotCommand(depot, true));
        RefreshView();
    }));
}

// Shared end of both ways to complete an upgrade: collecting one whose time is up, and paying gems
// to finish early. It requires a valid entity, which both callers check.
void DepotHudPresenter::ConfirmUpgrade(bool useHc) {
    // The local reference keeps this depot at hand for the comparison after the command, by which
    // time entity may have changed.
    const Ref<GameEntity> depot = entity;
    // The effect is placed before the command runs, using the position the depot has at that
    // moment.
    entityFactory->CreateVFX(UPGRADE_VFX, depot->position());
    services->CommandService().ExecuteCommand(ConfirmDepotUpgradeCommand(depot, useHc));
    // The tutorial step counts the collected upgrade and not the one finished with gems.
    if (!useHc) {
        tutorialService->Notify(Constants::ORDER_COMPLETE_TUTORIAL_ID);
    }
    // The card is cleaned up only if it still belongs to this depot; otherwise the clean-up would
    // hit whatever the card has since been given.
    if (entity == depot) {
        CleanUp();
    }
}

// Does not look at the time left: it relies on RefreshView, which shows this button once no time
// remains.
void DepotHudPresenter::OnConfirmUpgrade() {
    if (!entity || !entity->hasDepot()) {
        return;
    }
    ConfirmUpgrade(false);
}

void DepotHudPresenter::OnFinishNow() {
    if (!entity || !entity->hasDepot()) {
        return;
    }
    const DepotInfo info = gameDataProvider->DepotDataProvider().GetDepotInfo(entity);
    // The price comes from the time left at the click. As in OnGemUpgrade, the depot is checked
    // again when the player agrees.
    AskToPay(GemPriceOf(UpgradeTimeLeft(info)), Owner(this).Bind([this, depot = entity] {
        if (entity == depot && depot->isEnabled()) {
            ConfirmUpgrade(true);
        }
    }));
}

void DepotHudPresenter::OnManage() {
    if (!entity || !entity->hasObjectData() || !entity->hasDepot()) {
        return;
    }
    // Held locally so that whatever the change of GUI state does to this card, the panel still
    // receives the depot that was clicked.
    const Ref<GameEntity> depot = entity;
    TrackDepot("manage");
    tutorialService->Notify("depot_manage_clicked");
    services->UiService().ChangeState(Constants::GUI_STATE_ID_DEPOT_CREW_PANEL);
    const auto panel = services->UiService().GetPanelView<DepotCrewSelectionPanelViewPresenter>(
        Constants::PANEL_ID_CREW_DEPOT_SELECTION);
    // The panel is asked for after the state change, and a missing one is tolerated: the state has
    // changed, but no depot is handed over.
    if (panel) {
        panel->SetData(depot);
    }
}

}  // namespace brinehold
