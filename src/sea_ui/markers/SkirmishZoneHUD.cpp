/*
 * Looks up the skirmish that belongs to a zone at sea, shows its icon, and opens its entry screen
 * through EnterSkirmish. Setup must run first, as it stores the skirmishData that the screen
 * receives.
 */
#include "sea_ui/markers/SkirmishZoneHUD.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "entities/GameEntity.h"
#include "island/grid/SceneSystem.h"
#include "sea_ui/entry/SkirmishEnterViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/skirmish_enter_panel.h"

namespace brinehold {

REGISTER_SCRIPT(SkirmishZoneHUD);

void SkirmishZoneHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    skirmishData = dataProvider->GetSkirmishDataByZoneObjectId(owner->objectId());
    // A zone with no skirmish keeps the icon it had, and skirmishData stays null.
    if (skirmishData) {
        hudIcon->SetSprite(spriteAtlasService->GetSprite(skirmishData->hudIcon));
    }
    ResetGauge();
}

void SkirmishZoneHUD::UpdateHUD() {
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    if (!entity || !entity->hasView() || !ship || !ship->hasView()) {
        return;
    }
    Linger(ship, "skirmish_zone_hud");
}

void SkirmishZoneHUD::EnterSkirmish() {
    if (!MayEnter()) {
        return;
    }
    // Sent once MayEnter agrees and before the panel is asked for, so it counts the attempt even
    // if no screen comes back.
    AnalyticTracker::SendUiEvent("open_skirmish", "skirmish_zone_hud");
    if (const auto screen =
            guiService->OpenPanelView<SkirmishEnterViewPresenter>(Constants::PANEL_SKIRMISH_ENTER_PANEL)) {
        screen->SkirmishSetup(skirmishData, entity->uniqueId());
    }
}

}  // namespace brinehold
