/*
 * Runs the invasion tab from two sources. Update polls the invasion system every frame and
 * switches timers, texts and buttons to match its state, while the reward bar and leaderboard are
 * rebuilt only by Setup and by a state change event. The battle button opens the enter panel. The
 * collect button hands out the chest, marks it as collected, triggers a cloud save and then shows
 * the chest overlay. Game time stands still while the tab is enabled.
 */
#include "online_ui/fleet/FleetInvasionViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "island/mail/MailBoxSystem.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetInvasionAttackLeaderboardViewPresenter.h"
#include "online_ui/fleet/FleetInvasionEnterViewPresenter.h"
#include "online_ui/fleet/FleetInvasionRewardViewPresenter.h"
#include "online_ui/fleet/FleetScreens.h"
#include "platform/widgets/Localization.h"
#include "sea/battles/FleetInvasionSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/overlays/ChestOverlayViewPresenter.h"
#include "ui/panel_ids/fleet_invasion_enter_panel.h"
#include "ui/panel_ids/fleet_panel.h"
#include "ui/panel_ids/pvp_chest_overlay.h"
#include "ui/terms/General.h"

namespace brinehold {

REGISTER_SCRIPT(FleetInvasionViewPresenter);

void FleetInvasionViewPresenter::Awake() {
    battleButton->onClick.Add(this, [this] {
        AnalyticTracker::SendUiEvent("open_fleet_invasion", Constants::PANEL_ID_FLEET_PANEL);
        AnalyticTracker::InvasionEvent(Constants::ANALYTIC_FLEETS_POPUP_OPEN, Constants::ANALYTIC_FLEETS_PANEL);
        guiService->OpenPanelView<FleetInvasionEnterViewPresenter>(Constants::PANEL_ID_FLEET_INVASION_ENTER)->Setup();
    });
    collectButton->onClick.Add(this, [this] { Collect(); });
}

// The stopped clock and the subscription last as long as the tab is enabled; OnDisable undoes
// both, so a change to one method needs its counterpart in the other.
void FleetInvasionViewPresenter::OnEnable() {
    GameTimeSystem::Stop();
    EventDispatcherService<FleetInvasionState>::Subscribe(this, Constants::EVENT_ON_FLEET_INVASION_STATE_CHANGED);
}

void FleetInvasionViewPresenter::OnDisable() {
    GameTimeSystem::Resume();
    EventDispatcherService<FleetInvasionState>::Unsubscribe(this);
}

// Repeats only the unsubscribing; resuming the clock is left to OnDisable.
void FleetInvasionViewPresenter::OnDestroy() {
    EventDispatcherService<FleetInvasionState>::Unsubscribe(this);
}

void FleetInvasionViewPresenter::Setup() {
    RefreshViews();
    UpdateState();
    const Ref<FleetData> fleet = fleetService->currentFleetData;
    // Remembers which invasion the player has looked at. The id becomes empty when there is no
    // fleet or the fleet has no invasion data.
    runtimePlayerDataService->GetRuntimePlayerData()->lastOpenedInvasionId =
        fleet && fleet->invasionData ? fleet->invasionData->invasionId : "";
}

void FleetInvasionViewPresenter::RefreshViews() {
    const Ref<FleetData> fleet = fleetService->currentFleetData;
    // Without a fleet the child views keep what they last showed, since both need fleet data to
    // draw.
    if (!fleet) {
        return;
    }
    rewardView->Setup(fleet);
    leaderboardView->Setup(fleet, dataProvider->GetGameConfig()->fleetMaxMemberSize);
}

// The state passed in is not used: UpdateState reads the current one from the invasion system each
// frame, so only the reward bar and leaderboard need a push.
void FleetInvasionViewPresenter::Receive(const std::string& eventId, const FleetInvasionState& /*state*/) {
    if (eventId == Constants::EVENT_ON_FLEET_INVASION_STATE_CHANGED) {
        RefreshViews();
    }
}

void FleetInvasionViewPresenter::Update() {
    UpdateState();
}

void FleetInvasionViewPresenter::UpdateState() {
    const Ref<FleetData> fleet = fleetService->currentFleetData;
    // A missing fleet or invasion counts as a reset time of 0, so the text below can be formatted
    // in every state.
    const int reset = fleet && fleet->invasionData ? fleet->invasionData->invasionResetTs : 0;
    const std::string left = TimeService::GetFormattedTimeDifferenceFromUnixTimeInSeconds(reset, true);
    switch (fleetInvasionSystem->fleetInvasionState) {
        case FleetInvasionState::NotInFleet:
            // Leaves all widgets as they were.
            break;
        case FleetInvasionState::InitialCooldown:
        case FleetInvasionState::Cooldown:
        case FleetInvasionState::CooldownWithReward: {
            // The three cooldown states look alike except for the collect button, which appears
            // and can be pressed only when a reward is waiting.
            const bool withReward = fleetInvasionSystem->fleetInvasionState == FleetInvasionState::CooldownWithReward;
            cooldownTimerObject->SetActive(true);
            cooldownTimerText->SetText(left);
            activeTimerObject->SetActive(false);
            battleButton->SetActive(false);
            inactiveButtonObject->SetActive(false);
            collectButtonContainer->SetActive(withReward);
            collectButton->SetInteractable(withReward);
            break;
        }
        case FleetInvasionState::InvasionActive:
        case FleetInvasionState::InvasionActiveButUnavailable:
            ShowWhetherHeWaits(fleet);
            cooldownTimerObject->SetActive(false);
            activeTimerObject->SetActive(true);
            activeTimerText->SetText(left);
            battleButton->SetActive(true);
            // Needed on each pass, because the expired state below switches the button off.
            battleButton->SetInteractable(true);
            // A member who has to wait gets a button that looks unready but still reacts, so he
            // can open the enter panel.
            battleButton->SetLooksReady(fleetInvasionSystem->fleetInvasionState == FleetInvasionState::InvasionActive);
            inactiveButtonObject->SetActive(false);
            collectButtonContainer->SetActive(false);
            break;
        case FleetInvasionState::TimeExpired:
        case FleetInvasionState::Refreshing:
            // Visibility is not touched here, so the timer already on screen decides what is read:
            // a cooldown that ran out says it is starting, an invasion that ran out says it has
            // ended. Both buttons stay locked until a later state unlocks them.
            cooldownTimerText->SetText(Localization::Translate(ScriptTerms::General::Starting));
            activeTimerText->SetText(Localization::Translate(ScriptTerms::General::Ended));
            battleButton->SetInteractable(false);
            collectButton->SetInteractable(false);
            break;
    }
}

void FleetInvasionViewPresenter::ShowWhetherHeWaits(const Ref<FleetData>& fleet) {
    // The fleet is part of the test because the waiting text is built from it; without one the
    // ordinary description shows.
    const bool waits =
        fleet && fleetInvasionSystem->fleetInvasionState == FleetInvasionState::InvasionActiveButUnavailable;
    invasionDescriptionText->SetActive(!waits);
    waitForTheNextText->SetActive(waits);
    if (waits) {
        waitForTheNextText->SetText(FleetScreens::WaitForTheNextInvasion(*fleet));
    }
}

void FleetInvasionViewPresenter::Collect() {
    // Copied before the reward is handed out, so that the overlay and the analytics name this
    // chest even if the commands run in between change the player data.
    const std::string rewardId = runtimePlayerDataService->GetRuntimePlayerData()->invasionRewardId;
    HandOutReward();
    AnalyticTracker::SendUiEvent("collect_fleet_reward", Constants::PANEL_ID_FLEET_PANEL);
    FleetScreens::OpenFleetPanelOnMembers(sceneSystem->GetEntityWithTypeId(Constants::OBJECT_TYPE_FLEET));
    const Ref<GridObjectData> reward = dataProvider->GetGridObjectData(rewardId);
    // The overlay falls back to the id itself when the chest has no grid object data.
    guiService->OpenPanelView<ChestOverlayViewPresenter>(Constants::PANEL_PVP_CHEST_OVERLAY)
        ->Setup(reward ? reward->icon : rewardId);
    AnalyticTracker::TrackChest("get", runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId, rewardId, {});
}

void FleetInvasionViewPresenter::HandOutReward() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const std::string rewardId = player->invasionRewardId;
    const Ref<GridObjectData> reward = dataProvider->GetGridObjectData(rewardId);
    // An id without grid object data has no footprint to test, so it takes the mailbox route too,
    // with an empty icon.
    if (reward && gridService->HasFreeSpace(reward->positionOnTypeCells, reward->footprintData)) {
        const auto spawn = MakeRef<CommandData>();
        spawn->type = Constants::COMMAND_SPAWN_ON_GRID;
        spawn->output = rewardId;
        spawn->count = 1;
        spawn->animate = true;
        spawn->vfx = Constants::OBJECT_ID_ITEM_REWARD_VFX;
        commandSystem->Execute({}, spawn, nullptr);
        AnalyticTracker::SendUiEvent("collect_invasion_reward", "fleet_invasion_tab");
    } else {
        mailBoxSystem->SendMessage(Constants::MAIL_TEMPLATE_ID_INVASION_REWARD_MESSAGE,
                                   {{.gridObjectId = rewardId, .icon = reward ? reward->icon : "", .quantity = 1}});
    }
    AnalyticTracker::InvasionEvent(Constants::ANALYTIC_FLEETS_CLAIM, "");
    // Set after the chest is spawned or mailed and before the save is triggered, so the flag is
    // already in the player data when the save command runs.
    player->rewardCollected = true;
    const auto save = MakeRef<CommandData>();
    save->type = Constants::COMMAND_TRIGGER_CLOUD_SAVE;
    save->payload["saveToCloud"] = true;
    commandSystem->Execute({}, save, nullptr);
}

}  // namespace brinehold
