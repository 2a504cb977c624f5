/*
 * Runs the three tabs of the fleet panel and the marker on the invasion tab. Each tab handler
 * calls Select, which switches the nodes and redraws the marker, and then sets up the chosen
 * content. The marker also follows invasion state events while the panel is enabled, and Update
 * writes the running countdown into it. Chat and kick events are listened to from Awake until
 * OnDestroy, so they arrive whether or not the panel is enabled. Closing clears the member cards
 * and brings back the HUD of the building given to Setup.
 */
#include "online_ui/fleet/FleetPanelViewPresenter.h"

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/TimeService.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online_ui/chat/FleetChatViewPresenter.h"
#include "online_ui/fleet/FleetInvasionViewPresenter.h"
#include "online_ui/fleet/FleetMembersViewPresenter.h"
#include "platform/widgets/Localization.h"
#include "sea/battles/FleetInvasionSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_panel.h"
#include "ui/terms/General.h"

namespace brinehold {

REGISTER_SCRIPT(FleetPanelViewPresenter);

void FleetPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { Close(); });
    membersTabButton->onClick.Add(this, [this] { OnFleetMembersTabButton(); });
    invasionTabButton->onClick.Add(this, [this] { OnInvasionTabButton(); });
    chatTabButton->onClick.Add(this, [this] { OnFleetChatTabButton(); });
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_PLAYER_KICKED_FROM_FLEET);
    EventDispatcherService<Ref<ChatMessageData>>::Subscribe(this, Constants::EVENT_ON_FLEET_CHAT_MESSAGE_RECEIVED);
}

void FleetPanelViewPresenter::OnEnable() {
    // Changes missed while the panel is disabled do no lasting harm: Select reads the current
    // state from the invasion system whenever a tab is chosen, and Setup chooses one.
    EventDispatcherService<FleetInvasionState>::Subscribe(this, Constants::EVENT_ON_FLEET_INVASION_STATE_CHANGED);
}

void FleetPanelViewPresenter::OnDisable() {
    EventDispatcherService<FleetInvasionState>::Unsubscribe(this);
}

void FleetPanelViewPresenter::OnDestroy() {
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<Ref<ChatMessageData>>::Unsubscribe(this);
    EventDispatcherService<FleetInvasionState>::Unsubscribe(this);
}

void FleetPanelViewPresenter::Setup(Ref<GameEntity> entity) {
    fleetEntity = entity;
    OnFleetMembersTabButton();
}

void FleetPanelViewPresenter::OnFleetMembersTabButton() {
    // Select comes first so that the content is active when its Setup runs. Clean is not needed
    // here, as the members' Setup clears the old cards itself.
    Select(Tab::Members);
    membersContent->Setup();
}

void FleetPanelViewPresenter::OnFleetChatTabButton() {
    // Empties the members list before it is hidden; going back to that tab loads it again.
    Clean();
    Select(Tab::Chat);
    // Opening the chat counts as reading it, so the mark for new messages goes out here.
    chatNotificationDot->SetActive(false);
    chatContent->Setup(/*forceRefresh=*/true);
}

void FleetPanelViewPresenter::OnInvasionTabButton() {
    Clean();
    Select(Tab::Invasion);
    invasionContent->Setup();
}

void FleetPanelViewPresenter::Select(Tab tab) {
    membersActive->SetActive(tab == Tab::Members);
    membersInactive->SetActive(tab != Tab::Members);
    membersContent->SetActive(tab == Tab::Members);
    invasionActive->SetActive(tab == Tab::Invasion);
    invasionInactive->SetActive(tab != Tab::Invasion);
    invasionContent->SetActive(tab == Tab::Invasion);
    chatActive->SetActive(tab == Tab::Chat);
    chatInactive->SetActive(tab != Tab::Chat);
    chatContent->SetActive(tab == Tab::Chat);
    // Takes the state the system holds now, since an event may have been missed while the panel
    // was disabled.
    UpdateInvasionMarker(fleetInvasionSystem->fleetInvasionState);
}

// Turns an invasion state into the lock, reward mark, timer, icon and pressability of the tab.
// Most states set all five, so the result does not depend on the state before; TimeExpired and
// Refreshing leave some or all of them as they stood.
void FleetPanelViewPresenter::UpdateInvasionMarker(FleetInvasionState state) {
    switch (state) {
        case FleetInvasionState::NotInFleet:
            invasionLocked->SetActive(true);
            invasionRewardReady->SetActive(false);
            invasionCooldownTimer->SetActive(false);
            invasionActiveIcon->SetActive(false);
            invasionTabButton->SetInteractable(false);
            break;
        // Both cooldowns look the same: locked, not pressable, with a timer whose text Update
        // supplies.
        case FleetInvasionState::InitialCooldown:
        case FleetInvasionState::Cooldown:
            invasionLocked->SetActive(true);
            invasionRewardReady->SetActive(false);
            invasionCooldownTimer->SetActive(true);
            invasionActiveIcon->SetActive(false);
            invasionTabButton->SetInteractable(false);
            break;
        case FleetInvasionState::InvasionActive:
        // An invasion the player cannot take part in still leaves the tab open to a press, just
        // like one they can.
        case FleetInvasionState::InvasionActiveButUnavailable:
            invasionLocked->SetActive(false);
            invasionRewardReady->SetActive(false);
            invasionCooldownTimer->SetActive(false);
            invasionActiveIcon->SetActive(true);
            invasionTabButton->SetInteractable(true);
            break;
        // The countdown has run out but no new state has come yet, so the timer shows the loading
        // text and the tab cannot be pressed. The lock, reward mark and icon are left alone.
        case FleetInvasionState::TimeExpired:
            invasionCooldownTimer->SetActive(true);
            invasionCooldownText->SetText(Localization::Translate(ScriptTerms::General::Loading));
            invasionTabButton->SetInteractable(false);
            break;
        // The tab can be pressed during this cooldown, unlike the plain one, because a reward is
        // waiting. The timer is hidden, so no countdown competes with the reward mark.
        case FleetInvasionState::CooldownWithReward:
            invasionLocked->SetActive(false);
            invasionRewardReady->SetActive(true);
            invasionCooldownTimer->SetActive(false);
            invasionActiveIcon->SetActive(true);
            invasionTabButton->SetInteractable(true);
            break;
        // Keeps the marker of the previous state during a refresh, so that it does not flicker.
        case FleetInvasionState::Refreshing:
            break;
    }
}

void FleetPanelViewPresenter::Update() {
    const Ref<FleetData> fleet = fleetService->currentFleetData;
    // Skips the work when the timer is hidden or there is no invasion to count down to.
    // TimeExpired is left out because its loading text would otherwise be overwritten on the next
    // update.
    if (!invasionCooldownTimer->ActiveSelf() || !fleet || !fleet->invasionData ||
        fleetInvasionSystem->fleetInvasionState == FleetInvasionState::TimeExpired) {
        return;
    }
    const int reset = fleet->invasionData->invasionResetTs;
    // A negative timestamp means there is no time to show, so the text is blanked; 0 and above are
    // formatted.
    invasionCooldownText->SetText(
        reset < 0 ? "" : TimeService::GetFormattedTimeDifferenceFromUnixTimeInSeconds(reset, true));
}

void FleetPanelViewPresenter::Receive(const std::string& eventId, const std::string& /*content*/) {
    if (eventId == Constants::EVENT_PLAYER_KICKED_FROM_FLEET) {
        Close();
    }
}

void FleetPanelViewPresenter::Receive(const std::string& eventId, const Ref<ChatMessageData>& /*message*/) {
    // ActiveSelf reads the content's own flag, which Select sets, so the chosen tab decides: with
    // Members or Invasion chosen a message lights the dot, with Chat chosen it does not.
    if (eventId == Constants::EVENT_ON_FLEET_CHAT_MESSAGE_RECEIVED && !chatContent->GetNode().ActiveSelf()) {
        chatNotificationDot->SetActive(true);
    }
}

void FleetPanelViewPresenter::Receive(const std::string& eventId, const FleetInvasionState& state) {
    if (eventId == Constants::EVENT_ON_FLEET_INVASION_STATE_CHANGED) {
        UpdateInvasionMarker(state);
    }
}

void FleetPanelViewPresenter::Clean() {
    membersContent->CleanUp();
}

void FleetPanelViewPresenter::Close() {
    Clean();
    guiService->ClosePanelView(Constants::PANEL_ID_FLEET_PANEL);
    // The panel may have been set up with a null entity, in which case there is no HUD to return
    // to.
    if (fleetEntity) {
        objectSelector->ShowIdleHUDForEntity(fleetEntity);
    }
}

}  // namespace brinehold
