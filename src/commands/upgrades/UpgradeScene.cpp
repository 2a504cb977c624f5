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
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/render/world/Projection.h"
#include "platform/render/world/SortingLayers.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/RectTransform.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/upgrade_equipment_panel.h"

namespace brinehold {

namespace {

/// The rays behind a highlighted object.
constexpr char RaysName[] = "highlight_rays_fx";
constexpr char RaysAddress[] = "entities/highlight_rays_fx";
/// Across, as a share of the picture's longer side: they show round it, and fade out inside the frame of its stage.
constexpr float RaysScale = 1.3f;
/// A ship is long: rays as wide as she is show round her bow, stern and mast.
constexpr float ShipRaysScale = 1.0f;
constexpr char ShipRaysLayer[] = "Shallows";
/// The share of the stage's shorter side that its frame's border and a little air take on each side.
constexpr float StageBorder = 0.07f;

/// Screen pixels to a world unit, for an orthographic camera.
float PixelsPerUnit(const Camera& camera) {
    return Screen::Size().y / std::max(2 * camera.orthographicSize, 0.001f);
}

/// The square that the rays under an entity's view turn in, on screen; empty without rays.
Rect RaysRect(const Ref<GameEntity>& entity, const Camera& camera) {
    const Handle<Node> rays = entity && entity->hasView() ? entity->viewObject()->FindDescendant(RaysName) : nullptr;
    if (!rays) {
        return {};
    }
    const float side = rays->LossyScale().x * PixelsPerUnit(camera);
    const Vector2 middle = camera.GetProjection().ToScreen(rays->Position()).XY();
    return {middle.x - side / 2, middle.y - side / 2, side, side};
}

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
    const Rect framed = GameUtils::CalculateObjectRect(view);
    const Vector3 centre(framed.Center().x, 0, framed.Center().y);
    cameraService->SetHighlightCamera(centre, cameraService->OrthographicSizeForRect(framed, padding), settingsId);
}

void UpgradeScene::StandOnStage(const std::vector<Ref<GameEntity>>& subject, const UpgradeViewPresenter& panel,
                                float seconds) {
    const Handle<Node> frame = panel.GetNode().FindDescendant("stageFrame");
    const Handle<RectTransform> stageRect = frame ? frame->GetScript<RectTransform>() : nullptr;
    const Camera& camera = *cameraService->HighlightCamera;
    const Rect drawn = DrawnRect(subject, camera);
    if (!stageRect || drawn.IsEmpty()) {
        return;
    }
    Rect shown = drawn;
    for (const Ref<GameEntity>& entity : subject) {
        if (const Rect rays = RaysRect(entity, camera); !rays.IsEmpty()) {
            shown = shown.Union(rays);
        }
    }
    const Rect stage = stageRect->WorldRect();
    const float border = StageBorder * std::min(stage.width, stage.height);
    const Vector2 opening{stage.width - 2 * border, stage.height - 2 * border};
    if (opening.x <= 0 || opening.y <= 0) {
        return;
    }
    // The camera is orthographic, so the picture scales about the screen's middle with its size and slides with its
    // position: from how it is drawn now follow the size that fits it in the opening and the move that centres it.
    const Vector2 middle = drawn.Center();
    const float across = 2 * std::max(middle.x - shown.x, shown.XMax() - middle.x);
    const float upward = 2 * std::max(middle.y - shown.y, shown.YMax() - middle.y);
    const float zoom = std::max(across / opening.x, upward / opening.y);
    const Projection projection = camera.GetProjection();
    const Vector2 screenMiddle = Screen::Size() / 2;
    const auto worldShift = [&](Vector2 onScreen) {
        return projection.ToWorld(Vector3::FromXY(screenMiddle + onScreen, 0)) -
               projection.ToWorld(Vector3::FromXY(screenMiddle, 0));
    };
    Vector3 move = worldShift(middle - screenMiddle) - worldShift(stage.Center() - screenMiddle) * zoom;
    // Along its view the camera sees the same, so it keeps to the ground's height.
    const Vector3 view =
        projection.ToWorld(Vector3::FromXY(screenMiddle, 1)) - projection.ToWorld(Vector3::FromXY(screenMiddle, 0));
    if (std::abs(view.y) > 1e-4f) {
        move = move - view * (move.y / view.y);
    }
    cameraService->LerpZoom(camera.orthographicSize * zoom, seconds);
    cameraService->LerpPosition(cameraService->position() + move, seconds);
    cameraService->FitHighlightBackground();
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

void UpgradeScene::ShowRaysBehindShip(const Ref<GameEntity>& ship) {
    if (!ship || !ship->hasView() || ship->viewObject()->FindDescendant(RaysName)) {
        return;
    }
    const Camera& camera = *cameraService->HighlightCamera;
    const Rect drawn = DrawnRect(ShipAndParts(ship), camera);
    if (drawn.IsEmpty()) {
        return;
    }
    const Handle<Node> view = ship->viewObject();
    const Projection projection = camera.GetProjection();
    const float depth = projection.ToScreen(view->Position()).z;
    const Handle<Node> rays = Templates::Instantiate(RaysAddress, view);
    rays->SetPosition(projection.ToWorld(Vector3::FromXY(drawn.Center(), depth)));
    const float side = ShipRaysScale * std::max(drawn.width, drawn.height) / PixelsPerUnit(camera);
    rays->SetLocalScale(Vector3::One * (side / std::max(view->LossyScale().x, 0.001f)));
    // Her hull lies low among the island's layers; the rays go under it, over the backdrop.
    for (const Handle<ParticleSystem>& turning : rays->GetScriptsInChildren<ParticleSystem>()) {
        turning->sortingLayerId = SortingLayers::NameToId(ShipRaysLayer);
    }
}

void UpgradeScene::TakeRaysAway(const Ref<GameEntity>& entity) {
    if (!entity || !entity->hasView()) {
        return;
    }
    if (const Handle<Node> rays = entity->viewObject()->FindDescendant(RaysName)) {
        rays->Destroy();
    }
}

Rect UpgradeScene::DrawnRect(const std::vector<Ref<GameEntity>>& entities, const Camera& camera) {
    const Projection projection = camera.GetProjection();
    Rect drawn;
    for (const Ref<GameEntity>& entity : entities) {
        if (!entity || !entity->hasView() || !entity->viewObject()) {
            continue;
        }
        for (const Handle<SpriteRenderer>& picture : entity->viewObject()->GetScriptsInChildren<SpriteRenderer>()) {
            if (!picture->Enabled() || !picture->GetNode().ActiveInHierarchy() || !picture->sprite) {
                continue;
            }
            if (const Rect each = picture->ScreenBounds(projection); !each.IsEmpty()) {
                drawn = drawn.IsEmpty() ? each : drawn.Union(each);
            }
        }
    }
    return drawn;
}

std::vector<Ref<GameEntity>> UpgradeScene::ShipAndParts(const Ref<GameEntity>& ship) {
    std::vector<Ref<GameEntity>> all{ship};
    for (const Ref<GameEntity>& part : Contexts::sharedInstance().game.GetEntities(GameMatcher::ShipPart)) {
        if (part->isEnabled() && part->hasView() && part->viewObject()->ActiveInHierarchy()) {
            all.push_back(part);
        }
    }
    return all;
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
