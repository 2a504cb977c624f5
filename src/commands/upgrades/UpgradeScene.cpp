#include "commands/upgrades/UpgradeScene.h"

#include <algorithm>
#include <utility>

#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/gestures/LevelGestureService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/presentation/HighlightCameraSettingsData.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/GameMatcher.h"
#include "entities/cameras/CameraService.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/GridService.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island_hud/upgrade/UpgradeViewPresenter.h"
#include "platform/core/Lists.h"
#include "platform/render/Sprite.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Templates.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/upgrade_equipment_panel.h"

namespace brinehold {

namespace {

/// The rays behind a highlighted object.
constexpr char RaysName[] = "highlight_rays_fx";
constexpr char RaysAddress[] = "entities/highlight_rays_fx";
/// Across, as a share of the picture's longer side: they show round it, and fade out inside the frame of its stage.
constexpr float RaysScale = 1.3f;

}  // namespace

UpgradeScene::UpgradeScene() : cameraOrigin(cameraService->position()) {
    gestureService->EnableTouch(false);
}

void UpgradeScene::CloseGUI() {
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(GameMatcher::ObjectHUD)) {
        hudService->RemoveHUD(entity);
    }
    // Badges that come back during the show, as an idle object's do, stay unseen until it ends: the panel only lightly
    // dims the stage, and they would float over it.
    hudService->LockHuds();
    guiService->CloseAllPanels(/*closeAllGlobal=*/true);
}

void UpgradeScene::Frame(const Handle<Node>& view, float padding, const std::string& settingsId) {
    settings = dataProvider->GetHighlightCameraSettingsForId(settingsId);
    framed = GameUtils::CalculateObjectRect(view);
    const Vector3 centre(framed.Center().x, 0, framed.Center().y);
    cameraService->SetHighlightCamera(centre, cameraService->OrthographicSizeForRect(framed, padding), settingsId);
}

void UpgradeScene::MakeRoomForPanel(float shift) {
    const float offset = cameraService->HighlightCamera->Aspect() * framed.height * shift;
    cameraService->LerpPosition({framed.Center().x + offset, 0, framed.Center().y}, settings->positionTime);
}

void UpgradeScene::Reveal(const Ref<GameEntity>& entity) {
    entity->viewObject()->SetActive(true);
    hudService->RemoveHUD(entity);
    Highlight(entity);
}

Handle<UpgradeViewPresenter> UpgradeScene::OpenPanel(const std::string& stateId, const std::string& panelId,
                                                     bool force) {
    guiService->ChangeState(stateId, force);
    return guiService->GetPanelView<UpgradeViewPresenter>(panelId);
}

Handle<UpgradeViewPresenter> UpgradeScene::OpenUpgradePanel(bool force) {
    return OpenPanel(Constants::GUI_STATE_ID_EQUIPMENT_UPGRADE, Constants::PANEL_ID_UPGRADE_EQUIPMENT, force);
}

void UpgradeScene::End() {
    // A show that ends before its panel has closed the island's panels without leaving their state.
    const bool neverLeft = guiService->CurrentStateId() == Constants::GUI_STATE_ID_LEVEL_HUD;
    guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD, /*force=*/neverLeft);
    cameraService->SetIsometricCamera(cameraOrigin);
    gestureService->EnableTouch(true);
    hudService->UnlockHuds();
    objectSelectorHUDSystem->ResetHUDForAllEntities(/*includeTouched=*/false);
}

void UpgradeScene::After(float seconds, Action<> step, bool ignoreTimeScale) {
    GameUtils::DelayedCall(cameraService.Get(), seconds, std::move(step), ignoreTimeScale);
}

void UpgradeScene::Highlight(const Ref<GameEntity>& entity) {
    if (entity && entity->hasView()) {
        GameUtils::ChangeLayer(entity->viewObject(), Constants::SORTING_LAYER_HIGHLIGHT_LAYER);
    }
}

void UpgradeScene::Unhighlight(const Ref<GameEntity>& entity) {
    if (entity && entity->hasView()) {
        GameUtils::ChangeLayer(entity->viewObject(), Constants::SORTING_LAYER_DEFAULT);
    }
}

void UpgradeScene::ShowRaysBehind(const Ref<GameEntity>& entity) {
    if (!entity || !entity->hasView() || entity->viewObject()->FindDescendant(RaysName)) {
        return;
    }
    const Handle<SpriteRenderer> picture = entity->viewObject()->GetScriptInChildren<SpriteRenderer>();
    if (!picture || !picture->sprite) {
        return;
    }
    // Centred on the picture and larger than it, so that they show round it on every side. On its node, they take
    // its layer as it is highlighted.
    const Vector2 size = picture->sprite->WorldSize();
    const Vector2 pivot = picture->pivot.value_or(picture->sprite->pivot);
    const Handle<Node> rays = Templates::Instantiate(RaysAddress, Handle<Node>(&picture->GetNode()));
    rays->SetLocalPosition({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0});
    rays->SetLocalScale(Vector3::One * (RaysScale * std::max(size.x, size.y)));
}

void UpgradeScene::TakeRaysAway(const Ref<GameEntity>& entity) {
    if (!entity || !entity->hasView()) {
        return;
    }
    if (const Handle<Node> rays = entity->viewObject()->FindDescendant(RaysName)) {
        rays->Destroy();
    }
}

std::vector<Ref<GameEntity>> UpgradeScene::ShipCells() {
    std::vector<Ref<GameEntity>> cells;
    for (const char* type : {Constants::TILE_SHIP_ID, Constants::TILE_EXTENSION_ID, Constants::TILE_FIGUREHEAD_ID}) {
        Lists::AddRange(cells, gridService->GetAllCellsWithTypeId(type));
    }
    return cells;
}

void UpgradeScene::ChangeShipLayers(const Ref<GameEntity>& ship, std::string_view layerName) {
    if (ship && ship->hasView()) {
        GameUtils::ChangeLayer(ship->viewObject(), layerName);
    }
    for (const Ref<GameEntity>& cell : ShipCells()) {
        GameUtils::ChangeLayer(cell->viewObject(), layerName);
    }
    if (!ship) {
        return;
    }
    for (const Ref<GameEntity>& part : Contexts::sharedInstance().game.GetEntities(GameMatcher::ShipPart)) {
        if (part->isEnabled() && part->hasView()) {
            GameUtils::ChangeLayer(part->viewObject(), layerName);
        }
    }
}

}  // namespace brinehold
