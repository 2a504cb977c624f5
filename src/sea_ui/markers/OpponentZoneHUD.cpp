/*
 * Fills a rival's marker from the profile carried by the ship it stands over and opens the fight
 * screen for that rival. UpdateHUD hands the player's ship to Linger, and EnterPVPBattle is the
 * marker's Enter.
 */
#include "sea_ui/markers/OpponentZoneHUD.h"

#include "analytics/AnalyticTracker.h"
#include "data/records/save/RuntimeProfileData.h"
#include "entities/GameEntity.h"
#include "entities/components/OpponentComponent.h"
#include "island/grid/SceneSystem.h"
#include "online_ui/pvp/PvpEnterViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/pvp_enter_panel.h"
#include "ui/player_level/PlayerName.h"

namespace brinehold {

REGISTER_SCRIPT(OpponentZoneHUD);

void OpponentZoneHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    // A ship without a profile leaves the three texts as they were; the gauge is reset either way.
    if (owner->hasOpponent() && owner->opponent().runtimeProfileData) {
        const RuntimeProfileData& profile = *owner->opponent().runtimeProfileData;
        opponentName->SetText(ShownPlayerName(profile.playerName));
        pirateLevelText->SetText(std::to_string(profile.pirateLevel));
        trophyCountText->SetText(std::to_string(profile.trophyCount));
    }
    ResetGauge();
}

void OpponentZoneHUD::UpdateHUD() {
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    if (!entity || !entity->hasView() || !ship || !ship->hasView()) {
        return;
    }
    Linger(ship, "opponent_zone_hud");
}

void OpponentZoneHUD::EnterPVPBattle() {
    if (!MayEnter()) {
        return;
    }
    // The profile is read from the ship again at entry, not kept from Setup, so it may be missing
    // here too; then no screen opens and nothing is tracked.
    if (!entity->hasOpponent() || !entity->opponent().runtimeProfileData) {
        return;
    }
    guiService->OpenPanelView<PvpEnterViewPresenter>(Constants::PANEL_PVP_ENTER_PANEL)
        ->Setup(entity->opponent().runtimeProfileData->id, entity->objectId(), "", /*canReroll=*/true);
    AnalyticTracker::TrackPvpOpenUI("popup_open", "zone");
}

}  // namespace brinehold
