#include "sea_ui/markers/FleetInvasionZoneHUD.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/time/TimeService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "entities/GameEntity.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/SceneSystem.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetInvasionEnterViewPresenter.h"
#include "sea/battles/FleetInvasionSystem.h"
#include "sea_ui/markers/AutoEntrance.h"
#include "sea_ui/markers/MarkerEntry.h"
#include "ui/gui/GUIService.h"
#include "ui/terms/Fleets.h"

namespace brinehold {

REGISTER_SCRIPT(FleetInvasionZoneHUD);

void FleetInvasionZoneHUD::Awake() {
    HUD_Object::Awake();
    gameConfig = dataProvider->GetGameConfig();
    autoEntranceSqrDistance = gameConfig->minSkirmishDistance * gameConfig->minSkirmishDistance;
    enterButton->onClick.Add(this, [this] { EnterFleetInvasion(); });
}

bool FleetInvasionZoneHUD::InvasionOn() const {
    const FleetInvasionState state = fleetInvasionSystem->GetCurrentState();
    return state == FleetInvasionState::InvasionActive || state == FleetInvasionState::InvasionActiveButUnavailable;
}

void FleetInvasionZoneHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    entering = false;
    autoEntranceTime = 0;
    timerText->SetText("");
    if (const Ref<FleetData> fleet = fleetService->GetCurrentFleetData(); fleet && fleet->invasionData) {
        invasionResetTime = fleet->invasionData->invasionResetTs;
    }
    AutoEntrance::Draw(autoEntranceBar.Get(), 0, gameConfig->islandAutoEntranceTime);
}

void FleetInvasionZoneHUD::UpdateHUD() {
    if (!entity) {
        return;
    }
    timerText->SetText(InvasionOn()
                           ? TimeService::GetFormattedTimeDifferenceFromUnixTimeInSeconds(invasionResetTime, true)
                           : ScriptLocalization::Fleets::InvasionEnded());
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    if (!entity->hasView() || !ship || !ship->hasView() || !InvasionOn()) {
        return;
    }
    const Vector3 target = entity->position();
    const bool fills =
        AutoEntrance::MayFill(*ship, target, autoEntranceSqrDistance, gameConfig->islandAutoEntranceAngle,
                              sceneSystem->IsPlayerShipUnderAttack());
    const float fullAt = gameConfig->islandAutoEntranceTime;
    const bool full = AutoEntrance::Step(autoEntranceTime, fills, gameConfig->skirmishAutoEntranceTime, fullAt,
                                         AutoEntrance::Clamp::BeforeStep, *ship, target);
    AutoEntrance::Draw(autoEntranceBar.Get(), autoEntranceTime, fullAt);
    if (full) {
        AnalyticTracker::SendUiEvent("auto_entrance", "fleet_invasion_zone_hud");
        EnterFleetInvasion();
    }
}

void FleetInvasionZoneHUD::EnterFleetInvasion() {
    if (!InvasionOn()) {
        MarkerEntry::Say(ScriptLocalization::Fleets::InvasionEnded(), &enterButton->GetNode(), *factoryGui);
        return;
    }
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    if (!entity || !ship) {
        return;
    }
    const float distance = AutoEntrance::Flat(ship->position(), entity->position()).Magnitude();
    if (!MarkerEntry::MayEnter(distance, gameConfig->minSkirmishDistance, &enterButton->GetNode(), *factoryGui,
                               *sceneSystem, *guiService)) {
        return;
    }
    AnalyticTracker::SendUiEvent("open_fleet_invasion", "fleet_invasion_zone_hud");
    AnalyticTracker::InvasionEvent("popup_open", "zone");
    guiService->OpenPanelView<FleetInvasionEnterViewPresenter>(Constants::PANEL_ID_FLEET_INVASION_ENTER)->Setup();
}

}  // namespace brinehold
