#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Script.h"
#include "platform/scene/animation/AnimatedProperty.h"
#include "platform/scene/animation/AnimationCurve.h"

namespace brinehold {

class TweenAnimation;

/// Drives one figure of a sprite's paint from a curve that loops on real time, so that many sprites pulse in step.
///
/// Sprites of one `material` (by default, those with the same picture) share the figure, and the first of them to run
/// in a frame works it out, so they all need the same curve. A `<Tween>` on the node waits for the curve's next loop.
class ShaderAnimationUtil : public Script {
public:
    static constexpr float PERCENTAGE_DELTA_FROM_ANIMATION_START_SYNC_TWEEN = 0.03f;

    /// How far the curve's loop has come, from 0 to 1.
    float GetCurrentLoopPercentageOto1() const;
    float GetCurrentLoopPercentageOto1(float& loopTime) const;
    void UpdateMaterial();

private:
    struct MaterialFloat;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void SetupStaticMaterialUpdatedData();

    /// "_LerpAmount" is the sprite's flash. Any other name is one that a tween could drive, such as "alpha".
    Setting<std::string> shaderVariableName{this, "shaderVariableName", "_LerpAmount"};
    Setting<std::string> material{this, "material"};
    Setting<AnimationCurve> animationCurve{this, "animationCurve"};
    Setting<bool> syncTweenAnimation{this, "syncTweenAnimation", true};

    Handle<TweenAnimation> tweenAnimation;
    bool syncingDone = true;
    AnimatedProperty variable;
    Ref<MaterialFloat> shared;
};

}  // namespace brinehold
