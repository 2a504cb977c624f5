/*
 * Confirms and carries out the removal of a member, and separately closes the tutorial's fleet
 * information. Setup stores the member and the action to run afterwards; the confirm button then
 * puts up the loading cloud and asks the fleet service, and both answers end in Close.
 */
#include "online_ui/fleet/FleetKickPanelViewPresenter.h"

#include <utility>

#include "data/records/save/RuntimeProfileData.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetScreens.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_info_panel.h"
#include "ui/panel_ids/fleet_kick_panel.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/player_level/PlayerName.h"

namespace brinehold {

REGISTER_SCRIPT(FleetKickPanelViewPresenter);
REGISTER_SCRIPT(FleetInfoPanelViewPresenter);

void FleetKickPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { Close(); });
    cancelButton->onClick.Add(this, [this] { guiService->ClosePanelView(Constants::PANEL_ID_FLEET_KICK_PANEL); });
    confirmButton->onClick.Add(this, [this] {
        // Setup may have been given no profile, and then there is nobody to remove.
        if (!profile) {
            return;
        }
        guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
        FleetScreens::Observe(this, fleetService->KickUser(
                                        profile->id,
                                        [this] {
                                            // The caller's action runs before the panel closes,
                                            // and only on success; a failed kick just closes.
                                            Invoke(afterKick);
                                            Close();
                                        },
                                        [this] { Close(); }));
    });
}

void FleetKickPanelViewPresenter::Setup(Ref<RuntimeProfileData> runtimeProfileData, Action<> successAction) {
    profile = runtimeProfileData;
    afterKick = std::move(successAction);
    // A missing profile or fleet leaves its name blank.
    playerNameText->SetText(runtimeProfileData ? ShownPlayerName(runtimeProfileData->playerName) : "");
    const Ref<FleetData> fleet = fleetService->currentFleetData;
    fleetNameText->SetText(fleet ? fleet->fleetName : "");
}

void FleetKickPanelViewPresenter::Close() {
    // Takes down the cloud raised by the confirm button along with the panel. Cancelling needs
    // only the panel closed.
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    guiService->ClosePanelView(Constants::PANEL_ID_FLEET_KICK_PANEL);
}

void FleetInfoPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] {
        guiService->ClosePanelView(Constants::PANEL_ID_FLEET_INFO_PANEL);
        // Tells the tutorial to go on once the panel has been told to close.
        tutorialService->Notify("move_next");
    });
}

}  // namespace brinehold
