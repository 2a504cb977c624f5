/*
 * Fills a rival's icon from a profile and opens the fight's panel on a tap. Setup keeps the
 * profile and the object's id for OnTap, which does nothing until a profile is there.
 */
#include "sea_ui/map/PvpZoneMapIconViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "data/records/save/RuntimeProfileData.h"
#include "online_ui/pvp/PvpEnterViewPresenter.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/pvp_enter_panel.h"
#include "ui/player_level/PlayerName.h"

namespace brinehold {

REGISTER_SCRIPT(PvpZoneMapIconViewPresenter);

void PvpZoneMapIconViewPresenter::Awake() {
    button->onClick.Add(this, [this] { OnTap(); });
}

void PvpZoneMapIconViewPresenter::Setup(const Ref<RuntimeProfileData>& profile, const std::string& objectId) {
    runtimeProfileData = profile;
    zoneObjectId = objectId;
    playerNameText->SetText(ShownPlayerName(profile->playerName));
    pirateLevelText->SetText(std::to_string(profile->pirateLevel));
    trophyCountText->SetText(std::to_string(profile->trophyCount));
    // Sent once the icon is filled, and again on every further Setup, not just the first.
    tutorialService->Notify("spawn_pvp_opponent");
}

void PvpZoneMapIconViewPresenter::OnTap() {
    if (!runtimeProfileData) {
        return;
    }
    // The panel gets the profile's id, read at the moment of the tap, and not the profile itself.
    guiService->OpenPanelView<PvpEnterViewPresenter>(Constants::PANEL_PVP_ENTER_PANEL)
        ->Setup(runtimeProfileData->id, zoneObjectId, "", /*canReroll=*/true);
    AnalyticTracker::TrackPvpOpenUI("popup_open", "map");
}

}  // namespace brinehold
