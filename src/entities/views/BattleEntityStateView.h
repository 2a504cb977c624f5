#pragma once

#include "app/base/events/IEventListener.h"
#include "platform/core/Ref.h"
#include "platform/scene/Script.h"
#include "platform/scene/animation/Animator.h"
#include "platform/scene/animation/Tween.h"

namespace brinehold {

class GameEntity;
class Renderer;

/// Shows on a sea entity's view whether it can be hurt: its animator gets the trigger "immune" or "not_immune".
/// It listens only while the view is active, and only for the entity whose view it is on.
class BattleEntityStateView : public Script, public IEventListener<Ref<GameEntity>> {
public:
    void Receive(const std::string& eventId, const Ref<GameEntity>& entity) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void NotifyTriggerForImmune(bool state);
    virtual void HandleDamageableStateChange(bool /*state*/, const Ref<GameEntity>& /*entity*/) {}
    virtual void HandleTargetableStateChange(bool /*state*/, const Ref<GameEntity>& /*entity*/) {}
    virtual void HandleColliderStateChange(bool /*state*/, const Ref<GameEntity>& /*entity*/) {}
    void SetAnimatorFlag(std::string_view flag, bool value);

private:
    OptionalChild<Animator> viewAnimator{this, "viewAnimator"};
};

/// An enemy that rises out of reach while it cannot be damaged.
class FlyingEnemyView : public BattleEntityStateView {
    void OnEnable() override;
    void OnDisable() override;
    void HandleDamageableStateChange(bool state, const Ref<GameEntity>& entity) override;

    Setting<float> goingUpTransitionDuration{this, "goingUpTransitionDuration", 1};
    Setting<float> goingDownTransitionDuration{this, "goingDownTransitionDuration", 1};
    Tween tween;
};

/// An enemy that turns pale and see-through while shots pass through it.
class GhostStateView : public BattleEntityStateView {
    void Awake() override;
    void OnDisable() override;
    void HandleColliderStateChange(bool state, const Ref<GameEntity>& entity) override;
    /// From 0 for its own look to 1 for the ghostly one.
    void Blend(float amount);

    Child<Renderer> mesh{this, "mesh"};
    Setting<float> transitionDuration{this, "transitionDuration", 1};
    Setting<Color> ghostColor{this, "ghostColor", Color{0.6f, 1, 0.9f, 0.35f}};
    Color solidColor;
};

/// An enemy that dives while it cannot be damaged.
class SubmarineTurtleView : public BattleEntityStateView {
    void OnEnable() override;
    void HandleDamageableStateChange(bool state, const Ref<GameEntity>& entity) override;
};

}  // namespace brinehold
