#include "sea_ui/markers/SkirmishZoneHUD.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/config/GameConfig.h"
#include "entities/GameEntity.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/SceneSystem.h"
#include "sea_ui/entry/SkirmishEnterViewPresenter.h"
#include "sea_ui/markers/AutoEntrance.h"
#include "sea_ui/markers/MarkerEntry.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(SkirmishZoneHUD);

void SkirmishZoneHUD::Awake() {
    HUD_Object::Awake();
    gameConfig = dataProvider->GetGameConfig();
    autoEntranceSqrDistance = gameConfig->minSkirmishDistance * gameConfig->minSkirmishDistance;
    enterButton->onClick.Add(this, [this] { EnterSkirmish(); });
}

void SkirmishZoneHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    entering = false;
    autoEntranceTime = 0;
    skirmishData = dataProvider->GetSkirmishDataByZoneObjectId(owner->objectId());
    if (skirmishData) {
        hudIcon->SetSprite(spriteAtlasService->GetSprite(skirmishData->hudIcon));
    }
    AutoEntrance::Draw(autoEntranceBar.Get(), 0, gameConfig->islandAutoEntranceTime);
}

void SkirmishZoneHUD::UpdateHUD() {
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
        AnalyticTracker::SendUiEvent("auto_entrance", "skirmish_zone_hud");
        EnterSkirmish();
    }
}

void SkirmishZoneHUD::EnterSkirmish() {
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    if (!entity || !ship) {
        return;
    }
    const float distance = AutoEntrance::Flat(ship->position(), entity->position()).Magnitude();
    if (!MarkerEntry::MayEnter(distance, gameConfig->minSkirmishDistance, &enterButton->GetNode(), *factoryGui,
                               *sceneSystem, *guiService)) {
        return;
    }
    AnalyticTracker::SendUiEvent("open_skirmish", "skirmish_zone_hud");
    if (const auto screen =
            guiService->OpenPanelView<SkirmishEnterViewPresenter>(Constants::PANEL_SKIRMISH_ENTER_PANEL)) {
        screen->SkirmishSetup(skirmishData, entity->uniqueId());
    }
}

}  // namespace brinehold
