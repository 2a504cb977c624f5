#include "entities/hud/HUD_Service.h"

#include <vector>

#include "app/base/utils/ScreenUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactoryPool.h"
#include "entities/hud/KeepClear.h"
#include "platform/core/Format.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/animation/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Widgets.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

/// A HUD is wider than its pivot, so it shows while the pivot is this share of the screen beyond the edge.
constexpr float ViewportMargin = 0.2f;
/// Every HUD of a full camp may tween at once, on top of what the rest of the scene runs.
constexpr int TweenCapacity = 1250;
constexpr int SequenceCapacity = 50;

bool HasActiveView(const GameEntity& entity) {
    return entity.hasView() && entity.viewObject() && entity.viewObject()->ActiveSelf();
}

/// A HUD that gives way stays laid out, so that it is known when it comes out again, but is neither seen nor touched.
void GiveWay(HUD_Object& hud, bool givesWay) {
    Handle<CanvasGroup> group = hud.GetNode().FindScript<CanvasGroup>();
    if (!group && givesWay) {
        group = hud.GetNode().AddScript<CanvasGroup>();
    }
    if (group) {
        group->alpha = givesWay ? 0 : 1;
        group->blocksRaycasts = !givesWay;
    }
}

}  // namespace

void HUD_Service::Awake() {
    HUDParent = guiService->ContextHudLayer;
}

void HUD_Service::Initialize() {
    AwakeStateSystem::Initialize();
    Tweens::SetCapacity(TweenCapacity, SequenceCapacity);
    activeHUDs.clear();
}

void HUD_Service::Execute() {
    if (!cameraService->activeCamera()) {
        return;
    }
    taken = guiService->HudLayer ? Widgets::TouchStoppers(*guiService->HudLayer) : std::vector<Rect>();
    std::vector<Ref<GameEntity>> orphaned;
    for (const Ref<GameEntity>& entity : activeHUDs.Keys()) {
        if (!HasActiveView(*entity)) {
            orphaned.push_back(entity);
        } else if (const Handle<HUD_Object> hud = GetHUD(entity)) {
            Follow(entity, hud);
        }
    }
    for (const Ref<GameEntity>& entity : orphaned) {
        RemoveHUD(entity);
    }
}

void HUD_Service::Follow(const Ref<GameEntity>& entity, const Handle<HUD_Object>& hud) const {
    const bool isVisible = Utils::IsVisible(entity->HUDPivot(), *cameraService->activeCamera(), ViewportMargin);
    if (isVisible != hud->Container->ActiveSelf()) {
        hud->Container->SetActive(isVisible);
        if (isVisible) {
            hud->OnScreen();
        }
    }
    if (isVisible) {
        RepositionHUD(entity, hud);
        hud->UpdateHUD();
        KeepClearOfScreenHud(*hud);
    }
    if (lockHuds) {
        hud->Container->SetActive(false);
    }
}

Ref<GameEntity> HUD_Service::BadgeOwnerAt(Vector2 screenPoint) const {
    Ref<GameEntity> owner;
    for (const auto& [entity, hud] : activeHUDs) {
        if (!hud || !hud->tapsOwner || !hud->Container->ActiveInHierarchy()) {
            continue;
        }
        // A badge that gives way under the screen's buttons is neither seen nor touched.
        if (const Handle<CanvasGroup> group = hud->GetNode().FindScript<CanvasGroup>();
            group && (group->alpha <= 0 || !group->blocksRaycasts)) {
            continue;
        }
        if (Widgets::OutlineOf(*hud->Container).drawn.Contains(screenPoint)) {
            owner = entity;
        }
    }
    return owner;
}

void HUD_Service::KeepClearOfScreenHud(HUD_Object& hud) const {
    if (!hud.Container->ActiveInHierarchy()) {
        return;
    }
    const WidgetOutline outline = Widgets::OutlineOf(*hud.Container);
    const Rect screen = Rect::FromMinMax({}, Screen::Size());
    const KeepClearPlace place = KeepClear(outline.drawn, outline.hasControl, taken, screen);
    if (place.shift != Vector2{}) {
        Node& node = hud.GetNode();
        node.SetPosition(node.Position() + Vector3(place.shift.x, place.shift.y, 0));
    }
    GiveWay(hud, !place.shown);
}

Handle<HUD_Object> HUD_Service::AssignHUD(const std::string& hudId, const Ref<GameEntity>& entity) {
    if (const Handle<HUD_Object> present = GetHUD(entity); present && present->id == hudId) {
        return present;
    }
    // Either argument may be a field of the HUD that is about to be cleaned up.
    const std::string id = hudId;
    const Ref<GameEntity> owner = entity;
    RemoveHUD(owner);

    const std::string path = dataProviderSystem->GetAssetPath(id);
    const Handle<Node> view = FactoryPool::GetPooled(path);
    view->SetParent(HUDParent, /*worldPositionStays=*/false);
    const Handle<HUD_Object> hud = view->GetScript<HUD_Object>();
    if (!hud) {
        throw NullReferenceError(Format("Template {0} and id {1} doesn't have a HUD_Object component", path, id));
    }
    activeHUDs[owner] = hud;
    GiveWay(*hud, false);
    hud->Setup(id, owner);
    return hud;
}

std::string HUD_Service::GetHUDID(const Ref<GameEntity>& entity) const {
    const Handle<HUD_Object> hud = GetHUD(entity);
    return hud ? hud->id : std::string();
}

void HUD_Service::RemoveHUD(Ref<GameEntity> entity) {
    const Handle<HUD_Object> hud = GetHUD(entity);
    // Forgotten first, so that a clean-up may remove or assign HUDs itself.
    activeHUDs.erase(entity);
    if (hud) {
        hud->CleanUp();
    }
}

void HUD_Service::RepositionHUD(const Ref<GameEntity>& entity, const Handle<HUD_Object>& hud) const {
    if (const Handle<Camera> camera = cameraService->activeCamera()) {
        hud->GetNode().SetPosition(camera->WorldToScreenPoint(entity->HUDPivot()).WithZ(0));
    }
}

bool HUD_Service::ShowsCard() const {
    for (const auto& [entity, hud] : activeHUDs) {
        if (!hud || !hud->Container->ActiveSelf()) {
            continue;
        }
        // Some objects keep the same HUD whether tapped or not; that is no card.
        const Ref<SceneObjectHUDData> huds = entity->hasObjectHUD() ? entity->objectHUD().HudsData : nullptr;
        if (huds && hud->id != huds->idleHUD && (hud->id == huds->selectedHUD || hud->id == huds->holdSelectHUD)) {
            return true;
        }
    }
    return false;
}

void HUD_Service::ThrowInvalidCast(const HUD_Object& hud, TypeId wanted) {
    throw InvalidOperationError(Format("The HUD {0} cannot be cast to {1}", hud.id, wanted.Name()));
}

}  // namespace brinehold
