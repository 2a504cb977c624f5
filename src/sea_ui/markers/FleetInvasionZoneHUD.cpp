/*
 * Ties a battle marker to the fleet's invasion: it counts down to the reset time taken in Setup,
 * runs the inherited gauge while the invasion is on, and opens the entry panel. The state is asked
 * afresh at each update and entry, so a marker that outlives the invasion changes its text and
 * refuses entry.
 */
#include "sea_ui/markers/FleetInvasionZoneHUD.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/time/TimeService.h"
#include "entities/GameEntity.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/SceneSystem.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetInvasionEnterViewPresenter.h"
#include "sea/battles/FleetInvasionSystem.h"
#include "sea_ui/markers/MarkerEntry.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_invasion_enter_panel.h"
#include "ui/terms/Fleets.h"

namespace brinehold {

REGISTER_SCRIPT(FleetInvasionZoneHUD);

bool FleetInvasionZoneHUD::InvasionOn() const {
    const FleetInvasionState state = fleetInvasionSystem->GetCurrentState();
    // An active but unavailable invasion still counts as on, so the countdown and the gauge keep
    // running in that state.
    return state == FleetInvasionState::InvasionActive || state == FleetInvasionState::InvasionActiveButUnavailable;
}

void FleetInvasionZoneHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    timerText->SetText("");
    if (const Ref<FleetData> fleet = fleetService->GetCurrentFleetData(); fleet && fleet->invasionData) {
        invasionResetTime = fleet->invasionData->invasionResetTs;
    }
    ResetGauge();
}

void FleetInvasionZoneHUD::UpdateHUD() {
    if (!entity) {
        return;
    }
    timerText->SetText(InvasionOn()
                           ? TimeService::GetFormattedTimeDifferenceFromUnixTimeInSeconds(invasionResetTime, true)
                           : ScriptLocalization::Fleets::InvasionEnded());
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    // Tested after the text is set, so the countdown goes on even without a ship. Linger relies on
    // these checks before it reads positions and axes.
    if (!entity->hasView() || !ship || !ship->hasView() || !InvasionOn()) {
        return;
    }
    Linger(ship, "fleet_invasion_zone_hud");
}

void FleetInvasionZoneHUD::EnterFleetInvasion() {
    // Asked before the range, so once the invasion is over the player gets that message at any
    // distance.
    if (!InvasionOn()) {
        MarkerEntry::Say(ScriptLocalization::Fleets::InvasionEnded(), &enterButton->GetNode(), *factoryGui);
        return;
    }
    if (!MayEnter()) {
        return;
    }
    AnalyticTracker::SendUiEvent("open_fleet_invasion", "fleet_invasion_zone_hud");
    AnalyticTracker::InvasionEvent("popup_open", "zone");
    guiService->OpenPanelView<FleetInvasionEnterViewPresenter>(Constants::PANEL_ID_FLEET_INVASION_ENTER)->Setup();
}

}  // namespace brinehold
