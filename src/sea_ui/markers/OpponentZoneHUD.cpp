#include "sea_ui/markers/OpponentZoneHUD.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/ScreenIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeProfileData.h"
#include "entities/GameEntity.h"
#include "entities/components/OpponentComponent.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/SceneSystem.h"
#include "online_ui/pvp/PvpEnterViewPresenter.h"
#include "sea_ui/markers/AutoEntrance.h"
#include "sea_ui/markers/MarkerEntry.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(OpponentZoneHUD);

void OpponentZoneHUD::Awake() {
    HUD_Object::Awake();
    gameConfig = dataProvider->GetGameConfig();
    autoEntranceSqrDistance = gameConfig->minSkirmishDistance * gameConfig->minSkirmishDistance;
    enterButton->onClick.Add(this, [this] { EnterPVPBattle(); });
}

void OpponentZoneHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    entering = false;
    autoEntranceTime = 0;
    if (owner->hasOpponent() && owner->opponent().runtimeProfileData) {
        const RuntimeProfileData& profile = *owner->opponent().runtimeProfileData;
        opponentName->SetText(profile.playerName);
        pirateLevelText->SetText(std::to_string(profile.pirateLevel));
        trophyCountText->SetText(std::to_string(profile.trophyCount));
    }
    AutoEntrance::Draw(autoEntranceBar.Get(), 0, gameConfig->islandAutoEntranceTime);
}

void OpponentZoneHUD::UpdateHUD() {
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    if (!entity || !entity->hasView() || !ship || !ship->hasView()) {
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
        AnalyticTracker::SendUiEvent("auto_entrance", "opponent_zone_hud");
        EnterPVPBattle();
    }
}

void OpponentZoneHUD::EnterPVPBattle() {
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    if (!entity || !ship) {
        return;
    }
    const float distance = AutoEntrance::Flat(ship->position(), entity->position()).Magnitude();
    if (!MarkerEntry::MayEnter(distance, gameConfig->minSkirmishDistance, &enterButton->GetNode(), *factoryGui,
                               *sceneSystem, *guiService)) {
        return;
    }
    if (!entity->hasOpponent() || !entity->opponent().runtimeProfileData) {
        return;
    }
    guiService->OpenPanelView<PvpEnterViewPresenter>(Constants::PANEL_PVP_ENTER_PANEL)
        ->Setup(entity->opponent().runtimeProfileData->id, entity->objectId(), "", /*canReroll=*/true);
    AnalyticTracker::TrackPvpOpenUI("popup_open", "zone");
}

}  // namespace brinehold
