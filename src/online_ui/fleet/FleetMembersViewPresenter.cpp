/*
 * Loads the player's fleet and lists its crew as cards, with the fleet's name, emblem, description
 * and member count above them. Setup opens the loading cloud, clears the cards and asks the
 * service; when the answer comes, ShowFleet keeps the fleet in fleetData, orders the members and
 * fills the cards. The edit and leave buttons hand that stored fleet to the panels they open. A
 * chat message that is not plain talk makes a visible list load again.
 */
#include "online_ui/fleet/FleetMembersViewPresenter.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetCreatePanelViewPresenter.h"
#include "online_ui/fleet/FleetEmblemViewPresenter.h"
#include "online_ui/fleet/FleetJoinPanelViewPresenter.h"
#include "online_ui/fleet/FleetMemberCardViewPresenter.h"
#include "online_ui/fleet/FleetScreens.h"
#include "platform/core/Format.h"
#include "platform/widgets/Localization.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_create_panel.h"
#include "ui/panel_ids/fleet_join_panel.h"
#include "ui/panel_ids/fleet_panel.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/terms/Fleets.h"

namespace brinehold {

REGISTER_SCRIPT(FleetMembersViewPresenter);

void FleetMembersViewPresenter::Awake() {
    EventDispatcherService<Ref<ChatMessageData>>::Subscribe(this, Constants::EVENT_ON_FLEET_CHAT_MESSAGE_RECEIVED);
    // The handlers capture this and not a fleet, so they pass on whatever ShowFleet stored last
    // before the press.
    editButton->onClick.Add(this, [this] {
        AnalyticTracker::SendUiEvent("edit_fleet_button", Constants::PANEL_ID_FLEET_PANEL);
        guiService->OpenPanelView<FleetCreatePanelViewPresenter>(Constants::PANEL_ID_FLEET_CREATE_PANEL)
            ->Setup(fleetData);
    });
    leaveButton->onClick.Add(this, [this] {
        AnalyticTracker::SendUiEvent("leave_fleet_button", Constants::PANEL_ID_FLEET_PANEL);
        guiService->OpenPanelView<FleetJoinPanelViewPresenter>(Constants::PANEL_ID_FLEET_JOIN_PANEL)
            ->Setup(fleetData, /*isJoining=*/false);
    });
}

// Ends the subscription made in Awake, so that the dispatcher does not call a destroyed presenter.
void FleetMembersViewPresenter::OnDestroy() {
    EventDispatcherService<Ref<ChatMessageData>>::Unsubscribe(this);
}

void FleetMembersViewPresenter::Receive(const std::string& eventId, const Ref<ChatMessageData>& message) {
    // Someone came, went or changed rank: the list is stale. What players say changes nothing.
    if (eventId != Constants::EVENT_ON_FLEET_CHAT_MESSAGE_RECEIVED || !GetNode().ActiveInHierarchy()) {
        return;
    }
    // The player's own messages are skipped, and so is ordinary talk. A notice of another type
    // from someone else passes both tests and reloads the list.
    if (message && message->senderId != fleetService->GetUserIdFromSession() &&
        message->code != ChatMessageType::Normal) {
        // Safe to repeat while a read is still running, since Setup renews request first.
        Setup();
    }
}

void FleetMembersViewPresenter::CleanUp() {
    cards.Clear();
}

void FleetMembersViewPresenter::Setup() {
    // Must come before the new read: it cuts off the continuation of an earlier one, so two quick
    // calls fill the list once, from the later read.
    request.Renew();
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    cards.Clear();
    const std::string fleetId = runtimePlayerDataService->GetRuntimePlayerData()->currentFleetId;
    fleetService->GetFleetData(fleetId).ContinueWith(request, [this](const Task<Ref<FleetData>>& read) {
        try {
            const Ref<FleetData> fleet = read.Result();
            if (!fleet) {
                // The cloud was opened before the read, so this early way out has to close it too.
                // The cards stay cleared, while the title and the other texts keep their former
                // values.
                guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
                return;
            }
            ShowFleet(fleetService->currentFleetData);
        } catch (const std::exception& error) {
            // The try block also spans ShowFleet, so an exception while the cards are being filled
            // ends here as well and does not leave the cloud open.
            guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
            ErrorReporting::RecordException("[Fleets] Get Fleet Members Exception",
                                            "On Get Fleet Members Exception: " + std::string(error.what()));
        }
    });
}

void FleetMembersViewPresenter::ShowFleet(const Ref<FleetData>& fleet) {
    fleetData = fleet;
    fleetTitle->SetText(fleet->fleetName);
    emblemView->Setup(MakeRef<FleetEmblemData>(FleetEmblemData{fleet->avatarUrl}));
    descriptionText->SetText(fleet->fleetDescription);
    memberCountText->SetText(Format(Localization::Translate(ScriptTerms::Fleets::FleetMembers),
                                    FleetScreens::DisplayedMemberCount(*fleet), fleet->memberLimit));
    // A copy of the list, so sorting leaves the order in the fleet data as it was. The entries are
    // shared Refs, however, and the scores and ranks written below reach the fleet's own members.
    // A fleet without a list gives an empty one.
    std::vector<Ref<FleetMemberEntryData>> members = fleet->members.value_or(std::vector<Ref<FleetMemberEntryData>>{});
    FleetScreens::ApplyInvasionScores(*fleet, members);
    // The leader's card was moved to the top after the cards were numbered by score, so they read 2, 1, 3, 4.
    FleetScreens::OrderTheCrewList(members, fleet->leaderId);
    cards.Clear();
    for (const Ref<FleetMemberEntryData>& member : members) {
        const Handle<FleetMemberCardViewPresenter> card =
            cards.Add<FleetMemberCardViewPresenter>(Constants::TEMPLATE_FLEET_MEMBER_CARD_COMPONENT, cardContainer);
        card->Setup(member, member->id == fleet->leaderId);
    }
    // Covers a crew of one as well as a missing or empty list.
    aloneNotice->SetActive(members.size() <= 1);
    // Only the leader may edit. The test for an empty leader id matters when the session's id is
    // empty too, because two empty strings would compare as equal.
    editButton->SetActive(!fleet->leaderId.empty() && fleet->leaderId == fleetService->GetUserIdFromSession());
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
}

}  // namespace brinehold
