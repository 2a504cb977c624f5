/*
 * Runs the gauge and the range test that battle markers share. Linger moves the gauge by one frame
 * and calls the derived marker's Enter when it is full; MayEnter is a separate check for use
 * before a screen opens. Both read `gameConfig`, which Awake fills, so Awake has to run first.
 */
#include "sea_ui/markers/BattleMarkerHUD.h"

#include "analytics/AnalyticTracker.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "entities/GameEntity.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/SceneSystem.h"
#include "sea_ui/markers/AutoEntrance.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

void BattleMarkerHUD::Awake() {
    HUD_Object::Awake();
    gameConfig = dataProvider->GetGameConfig();
    autoEntranceSqrDistance = gameConfig->minSkirmishDistance * gameConfig->minSkirmishDistance;
    enterButton->onClick.Add(this, [this] { Enter(); });
}

void BattleMarkerHUD::ResetGauge() {
    entering = false;
    autoEntranceTime = 0;
    AutoEntrance::Draw(autoEntranceBar.Get(), 0, gameConfig->islandAutoEntranceTime);
}

// The caller makes sure that `entity`, the ship and her view exist, for they are used here
// unchecked.
void BattleMarkerHUD::Linger(const Ref<GameEntity>& ship, const std::string& hudName) {
    const Vector3 target = entity->position();
    // At exactly the range the button already looks usable, while the gauge needs the ship
    // strictly closer.
    reach.Draw(*enterFill, AutoEntrance::Flat(ship->position(), target).Magnitude() <= gameConfig->minSkirmishDistance);
    const bool fills =
        AutoEntrance::MayFill(*ship, target, autoEntranceSqrDistance, gameConfig->islandAutoEntranceAngle,
                              sceneSystem->IsPlayerShipUnderAttack());
    const float fullAt = gameConfig->islandAutoEntranceTime;
    const bool full = AutoEntrance::Step(autoEntranceTime, fills, gameConfig->skirmishAutoEntranceTime, fullAt,
                                         AutoEntrance::Clamp::BeforeStep, *ship, target);
    AutoEntrance::Draw(autoEntranceBar.Get(), autoEntranceTime, fullAt);
    if (full) {
        // Sent before Enter runs its own checks, so the event counts full gauges, not opened
        // screens.
        AnalyticTracker::SendUiEvent("auto_entrance", hudName);
        Enter();
    }
}

bool BattleMarkerHUD::MayEnter() {
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    if (!entity || !ship) {
        return false;
    }
    // Height is left out here as in Linger, so the button's look and this test measure the same
    // distance.
    const float distance = AutoEntrance::Flat(ship->position(), entity->position()).Magnitude();
    return MarkerEntry::MayEnter(distance, gameConfig->minSkirmishDistance, &enterButton->GetNode(), *factoryGui,
                                 *sceneSystem, *guiService);
}

}  // namespace brinehold
