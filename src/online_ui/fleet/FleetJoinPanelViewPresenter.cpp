/*
 * Lets the player join the fleet on the card or leave his own. Joining and leaving put up a
 * loading cloud, ask the fleet service and finish in its callbacks: a successful join ends on the
 * fleet panel with a welcome overlay, a successful leave ends on the fleet finder, and a failure
 * takes the cloud down again. A founder or last member is sent through a confirmation first, which
 * then makes the same leave call. Setup has to supply the fleet before the join or leave button
 * does anything.
 */
#include "online_ui/fleet/FleetJoinPanelViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "data/records/enums/TaskType.h"
#include "data/runtime/TaskEvents.h"
#include "island/grid/SceneSystem.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online/pvp/PvpService.h"
#include "online_ui/fleet/FleetEmblemViewPresenter.h"
#include "online_ui/fleet/FleetFinderPanelViewPresenter.h"
#include "online_ui/fleet/FleetScreens.h"
#include "platform/core/Format.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_disband_panel.h"
#include "ui/panel_ids/fleet_finder_panel.h"
#include "ui/panel_ids/fleet_join_overlay.h"
#include "ui/panel_ids/fleet_join_panel.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/terms/Fleets.h"

namespace brinehold {
namespace {

/// Back on the island, with the finder open: the player has no fleet any more.
void ShowFinderAfterLeaving(GUIService& gui, SceneSystem& scene) {
    // The finder has to be opened last, or closing the panels would take it away as well.
    gui.CloseAllPanels(false);
    gui.ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD, /*force=*/true);
    gui.OpenPanelView<FleetFinderPanelViewPresenter>(Constants::PANEL_ID_FLEET_FINDER_PANEL)
        ->SetEntity(scene.GetEntityWithTypeId(Constants::OBJECT_TYPE_FLEET));
}

}  // namespace

REGISTER_SCRIPT(FleetJoinPanelViewPresenter);
REGISTER_SCRIPT(FleetDisbandConfirmation);
REGISTER_SCRIPT(FleetJoinedOverlayViewPresenter);

void FleetJoinPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { guiService->ClosePanelView(Constants::PANEL_ID_FLEET_JOIN_PANEL); });
    // Staying is the same as closing: nothing is sent to the service.
    stayButton->onClick.Add(this, [this] { guiService->ClosePanelView(Constants::PANEL_ID_FLEET_JOIN_PANEL); });
    joinButton->onClick.Add(this, [this] { Join(); });
    leaveButton->onClick.Add(this, [this] { Leave(); });
}

void FleetJoinPanelViewPresenter::Setup(Ref<FleetData> data, bool isJoining) {
    // Stored even when null, so that Join and Leave do nothing rather than act on the fleet of an
    // earlier call. The texts are then left as they were.
    fleetData = data;
    if (data) {
        fleetNameTitle->SetText(data->fleetName);
        descriptionText->SetText(data->fleetDescription);
        memberCountText->SetText(Format("{0}/{1}", FleetScreens::DisplayedMemberCount(*data), data->memberLimit));
        scoreText->SetText(ToText(data->FleetScore()));
        emblemView->Setup(MakeRef<FleetEmblemData>(FleetEmblemData{data->avatarUrl}));
    }
    // One flag drives both containers, so the card offers either joining or leaving, not both.
    joinButtonContainer->SetActive(isJoining);
    leaveButtonContainer->SetActive(!isJoining);
}

void FleetJoinPanelViewPresenter::Join() {
    if (!fleetData) {
        return;
    }
    // The callbacks hold this reference of their own, so the answer is handled for the fleet that
    // was asked for even if Setup replaces the field meanwhile.
    const Ref<FleetData> fleet = fleetData;
    AnalyticTracker::SendUiEvent("join_fleet_button", Constants::PANEL_ID_FLEET_JOIN_PANEL);
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    fleetService
        ->JoinFleet(
            fleet->fleetId,
            [this, fleet] {
                AnalyticTracker::FleetJoin(fleet->fleetName, fleet->fleetId,
                                           FleetScreens::DisplayedMemberCount(*fleet));
                TaskEvents::Dispatch(TaskType::JoinClan, fleet->fleetId);
                guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
                // The old panels go before the overlay and the fleet panel are opened, so that the
                // new ones survive.
                guiService->CloseAllPanels(false);
                guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD, /*force=*/true);
                guiService->OpenPanelView<FleetJoinedOverlayViewPresenter>(Constants::PANEL_ID_FLEET_JOIN_OVERLAY)
                    ->Setup(fleet);
                FleetScreens::OpenFleetPanelOnMembers(sceneSystem->GetEntityWithTypeId(Constants::OBJECT_TYPE_FLEET));
            },
            [this] {
                guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
                // The service's failure callback carries no reason, so every such refusal is shown
                // as a full fleet.
                FleetScreens::ShowInformation(ScriptTerms::Fleets::FleetJoinErrorFull);
            })
        .ContinueWith(this, [this](const Task<>& join) {
            try {
                // Result rethrows what went wrong in the task. When nothing is thrown there is
                // nothing left to do here, since the two callbacks have dealt with the answer.
                join.Result();
            } catch (const OperationCanceledError&) {
                // A cancelled join only removes the cloud; it is not reported as a disconnect.
                guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
            } catch (const std::exception& error) {
                guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
                pvpService->TriggerDisconnectException("[Fleet Join] Unable to join fleet", error.what());
            }
        });
}

void FleetJoinPanelViewPresenter::Leave() {
    if (!fleetData) {
        return;
    }
    // Either condition is enough. The founder of a fleet of five is asked to confirm because of
    // his id, while another member of that fleet leaves at once; a fleet showing one member asks
    // whoever is left.
    const bool mustDisband = FleetScreens::DisplayedMemberCount(*fleetData) == 1 ||
                             fleetData->fleetCreatorId == fleetService->GetUserIdFromSession();
    if (mustDisband) {
        AnalyticTracker::SendUiEvent("disband_fleet_button", "fleet_leave_panel");
        guiService->OpenPanelView<FleetDisbandConfirmation>(Constants::PANEL_ID_FLEET_DISBAND_PANEL)->Setup(fleetData);
        return;
    }
    AnalyticTracker::SendUiEvent("leave_fleet_button", "fleet_leave_panel");
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    // On failure only the cloud goes, so the card stays open for another try.
    fleetService->LeaveFleet([this] { ShowFinderAfterLeaving(*guiService, *sceneSystem); },
                             [this] { guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD); });
}

void FleetDisbandConfirmation::Awake() {
    yesButton->onClick.Add(this, [this] {
        AnalyticTracker::SendUiEvent("yes_button", Constants::PANEL_ID_FLEET_DISBAND_PANEL);
        guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
        // The service is not told that this is a disbanding; the call is the same one that an
        // ordinary member makes in Leave.
        fleetService->LeaveFleet([this] { ShowFinderAfterLeaving(*guiService, *sceneSystem); },
                                 [this] { guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD); });
    });
    noButton->onClick.Add(this, [this] { Decline(); });
    closeButton->onClick.Add(this, [this] { Decline(); });
}

void FleetDisbandConfirmation::Setup(Ref<FleetData> data) {
    // The fleet is used for its name only, so null just leaves the name blank.
    fleetNameText->SetText(data ? data->fleetName : "");
}

void FleetDisbandConfirmation::Decline() {
    AnalyticTracker::SendUiEvent("no_button", Constants::PANEL_ID_FLEET_DISBAND_PANEL);
    // Declining also closes the fleet card from which the question was opened. The close button
    // counts as a no, in the analytics too.
    guiService->ClosePanelView(Constants::PANEL_ID_FLEET_JOIN_PANEL);
    guiService->ClosePanelView(Constants::PANEL_ID_FLEET_DISBAND_PANEL);
}

void FleetJoinedOverlayViewPresenter::Setup(Ref<FleetData> data) {
    // Needs a fleet that is not null; Join has checked the one it passes.
    fleetNameText->SetText(data->fleetName);
    emblemView->Setup(MakeRef<FleetEmblemData>(FleetEmblemData{data->avatarUrl}));
}

}  // namespace brinehold
