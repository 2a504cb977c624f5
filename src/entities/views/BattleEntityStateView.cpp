/*
 * Turns three kinds of entity event into the look of a view. Receive drops events about other
 * entities, reads the current flag from the entity itself, and hands it to a virtual handler that
 * subclasses override to tween the height, blend the tint or set an animator flag. The base class
 * subscribes in OnEnable and unsubscribes in OnDisable, so an override of either has to call it.
 */
#include "entities/views/BattleEntityStateView.h"

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "entities/GameEntity.h"
#include "platform/render/world/Renderer.h"
#include "platform/scene/animation/Tweens.h"

namespace brinehold {
namespace {

using EntityEvents = EventDispatcherService<Ref<GameEntity>>;

constexpr float FlyingHeight = 20;
constexpr char ElevateFlag[] = "elevate";
constexpr char SubmergeFlag[] = "submerge";

}  // namespace

REGISTER_SCRIPT(BattleEntityStateView);
REGISTER_SCRIPT(FlyingEnemyView);
REGISTER_SCRIPT(GhostStateView);
REGISTER_SCRIPT(SubmarineTurtleView);

void BattleEntityStateView::Receive(const std::string& eventId, const Ref<GameEntity>& entity) {
    // The events are not addressed to one view, so the entity's view node is compared with this
    // one. The hasView test comes first because viewObject is read only when there is a view.
    if (!entity->hasView() || entity->viewObject().Get() != &GetNode()) {
        return;
    }
    if (eventId == Constants::EVENT_ENTITY_DAMAGEABLE_STATE_CHANGED) {
        NotifyTriggerForImmune(entity->isDamageable());
        HandleDamageableStateChange(entity->isDamageable(), entity);
    } else if (eventId == Constants::EVENT_ENTITY_TARGETABLE_STATE_CHANGED) {
        HandleTargetableStateChange(entity->isTargetable(), entity);
    } else if (eventId == Constants::EVENT_ENTITY_ACTIVE_COLLIDER_STATE_CHANGED) {
        // Collider changes send the same pair of triggers as damage changes; targetable changes
        // send none.
        NotifyTriggerForImmune(entity->isActiveCollider());
        HandleColliderStateChange(entity->isActiveCollider(), entity);
    }
}

void BattleEntityStateView::OnEnable() {
    EntityEvents::Subscribe(this, Constants::EVENT_ENTITY_DAMAGEABLE_STATE_CHANGED);
    EntityEvents::Subscribe(this, Constants::EVENT_ENTITY_TARGETABLE_STATE_CHANGED);
    EntityEvents::Subscribe(this, Constants::EVENT_ENTITY_ACTIVE_COLLIDER_STATE_CHANGED);
}

void BattleEntityStateView::OnDisable() {
    EntityEvents::Unsubscribe(this);
}

void BattleEntityStateView::NotifyTriggerForImmune(bool state) {
    if (viewAnimator) {
        viewAnimator->SetTrigger(state ? "not_immune" : "immune");
    }
}

void BattleEntityStateView::SetAnimatorFlag(std::string_view flag, bool value) {
    if (viewAnimator) {
        viewAnimator->SetBool(flag, value);
    }
}

void FlyingEnemyView::OnEnable() {
    BattleEntityStateView::OnEnable();
    // Starts each use of the view with the flag down, whatever the last event had set.
    SetAnimatorFlag(ElevateFlag, false);
}

void FlyingEnemyView::OnDisable() {
    BattleEntityStateView::OnDisable();
    // Stops a climb or descent under way, so that it does not go on moving the node after the view
    // is disabled.
    tween.Cancel();
}

void FlyingEnemyView::HandleDamageableStateChange(bool state, const Ref<GameEntity>& /*entity*/) {
    SetAnimatorFlag(ElevateFlag, !state);
    // Cancelled first so that two tweens do not drive worldY together. Each new one starts from a
    // fixed height, 20 on the way down and 0 on the way up, and not from where the node happens to
    // be.
    tween.Cancel();
    if (state) {
        tween = Tweens::Property(&GetNode(), "worldY", 0.0f, goingDownTransitionDuration).From(FlyingHeight);
    } else {
        tween = Tweens::Property(&GetNode(), "worldY", FlyingHeight, goingUpTransitionDuration).From(0.0f);
    }
}

void GhostStateView::Awake() {
    // Kept before any blending, as the tint that an amount of 0 returns to.
    solidColor = mesh->paint.tint;
}

void GhostStateView::OnDisable() {
    BattleEntityStateView::OnDisable();
    if (mesh) {
        // Gives back the solid tint, so that the ghostly look does not stay for the next use.
        Blend(0);
    }
}

void GhostStateView::HandleColliderStateChange(bool state, const Ref<GameEntity>& /*entity*/) {
    // Gaining the collider runs the amount from 1 to 0, back to the solid look; losing it runs
    // from 0 to 1. Halfway, an alpha of 1 blended with a ghost alpha of 0.35 is 0.675.
    Tweens::Value(WhileActive(), state ? 1 : 0, state ? 0 : 1, transitionDuration,
                  [this](float amount) { Blend(amount); });
}

void GhostStateView::Blend(float amount) {
    mesh->paint.tint = Color::Lerp(solidColor, ghostColor, amount);
}

void SubmarineTurtleView::OnEnable() {
    BattleEntityStateView::OnEnable();
    SetAnimatorFlag(SubmergeFlag, false);
}

void SubmarineTurtleView::HandleDamageableStateChange(bool state, const Ref<GameEntity>& /*entity*/) {
    SetAnimatorFlag(SubmergeFlag, !state);
}

}  // namespace brinehold
