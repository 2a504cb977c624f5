/*
 * Holds small steps for building entities: wrapping a scene node as a view, attaching physics
 * parts found on it, copying flags and sending the creation event. Most steps look for the view,
 * or its `ViewSceneComponent`, and quietly leave the entity as it was when that is absent. A
 * missing record, by contrast, ends in an exception. Nothing is stored here between calls.
 */
#include "entities/factory/FactorySteps.h"

#include "app/base/constants/ScreenIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "entities/GameEntity.h"
#include "entities/components/EffectComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/PhysicsComponents.h"
#include "entities/views/ViewSceneComponent.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/world/SpriteRenderer.h"

namespace brinehold {
namespace {

template <class Shape>
void AddCollidersOfShape(GameEntity& entity) {
    if (!entity.hasView()) {
        return;
    }
    const std::vector<Handle<Shape>> shapes = entity.viewObject()->GetScripts<Shape>();
    // Without a matching shape the entity gets no collider component at all, rather than an empty
    // one.
    if (shapes.empty()) {
        return;
    }
    entity.AddColliders({.colliders = {shapes.begin(), shapes.end()}, .isOn = true});
    entity.colliders().SetActive(true);
}

}  // namespace

// Kind "tile" and id "x" give: There is no tile "x".
void FactorySteps::ThrowMissing(std::string_view kind, std::string_view id) {
    throw ContentError(Format("There is no {0} \"{1}\".", kind, id));
}

ViewComponent FactorySteps::StandardView(const Handle<Node>& instance) {
    ViewComponent view = PlainView(instance);
    // Without the script the pivot stays the root that `PlainView` chose.
    if (view.viewSceneComponent) {
        view.HUDPivot = view.viewSceneComponent->HUDpivot;
    }
    return view;
}

ViewComponent FactorySteps::PlainView(const Handle<Node>& instance) {
    return {.view = instance, .HUDPivot = instance, .viewSceneComponent = instance->GetScript<ViewSceneComponent>()};
}

void FactorySteps::SetViewState(GameEntity& entity, std::string_view state) {
    if (entity.hasView() && entity.view().viewSceneComponent) {
        entity.view().viewSceneComponent->SetState(state);
    }
}

void FactorySteps::AddRigidbody(GameEntity& entity) {
    if (const Handle<Rigidbody> body = entity.hasView() ? entity.viewObject()->GetScript<Rigidbody>() : nullptr) {
        entity.AddRigidbody({.value = body});
    }
}

void FactorySteps::AddColliders(GameEntity& entity) {
    AddCollidersOfShape<Collider>(entity);
}

void FactorySteps::AddSphereColliders(GameEntity& entity) {
    AddCollidersOfShape<SphereCollider>(entity);
}

// Any missing link, be it view, scene component, render root or sprite, gives null, so callers
// need one check only.
Handle<SpriteRenderer> FactorySteps::Picture(const GameEntity& entity) {
    const Handle<Node> root = entity.hasView() ? RenderRoot(entity) : nullptr;
    return root ? root->GetScript<SpriteRenderer>() : nullptr;
}

Handle<Node> FactorySteps::RenderRoot(const GameEntity& entity) {
    if (!entity.hasView() || !entity.view().viewSceneComponent) {
        return nullptr;
    }
    return entity.view().viewSceneComponent->renderRoot;
}

// Unlike the steps above, this one does not ask for a view first; it stores what `GetPivot`
// returns.
void FactorySteps::AddSmoke(GameEntity& entity) {
    entity.AddZoneObjectStateVFX({.smokeVFX = entity.GetPivot(Constants::VIEW_SMOKE_FX_PIVOT_KEY)});
}

void FactorySteps::SetBattleFlags(GameEntity& entity, const ZoneObjectStatsData& stats) {
    entity.SetIsDamageable(stats.isDamageable);
    entity.SetIsTargetable(stats.isTargetable);
    entity.SetIsActiveCollider(stats.activeCollider);
}

void FactorySteps::Announce(std::string_view eventId, const Ref<GameEntity>& entity) {
    // The payload type selects the dispatcher, so listeners must use the one for
    // `Ref<GameEntity>`.
    EventDispatcherService<Ref<GameEntity>>::Dispatch(eventId, entity);
}

}  // namespace brinehold
