/*
 * Shows a fleet member's ship from a profile. Setup builds an opponent component from the profile
 * and passes both to shipDetails, which fills the containers; Clean undoes this on closing and
 * before each new profile.
 */
#include "online_ui/fleet/FleetPlayerInfoPanelViewPresenter.h"

#include "data/records/save/RuntimeProfileData.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "sea/combat/OpponentComponentFactory.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_player_info_panel.h"

namespace brinehold {

REGISTER_SCRIPT(FleetPlayerInfoPanelViewPresenter);

void FleetPlayerInfoPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] {
        Clean();
        guiService->ClosePanelView(Constants::PANEL_FLEET_PLAYER_INFO_PANEL);
    });
}

void FleetPlayerInfoPanelViewPresenter::Clean() {
    // Hidden first, while the profile and component it was shown from still exist.
    shipDetails.Hide();
    runtimeProfileData = nullptr;
    opponentComponent.reset();
}

void FleetPlayerInfoPanelViewPresenter::Setup(const Ref<RuntimeProfileData>& profile) {
    // Runs before the null check, so a null profile leaves an empty panel and not the previous
    // ship.
    Clean();
    if (!profile) {
        return;
    }
    runtimeProfileData = profile;
    opponentComponent = opponentComponentFactory->Create(profile);
    // The cards of this panel name no screen in analytics.
    shipDetails.Show(*profile, *opponentComponent,
                     {equipmentContainer, crewContainer, statContainer, specialtyContainer}, "");
}

}  // namespace brinehold
