/*
 * Writes a looping curve, sampled at real time, into one animated property of the node. Awake
 * finds the property and joins a record shared by all instances with the same material and
 * variable name. In a frame the first instance to update evaluates the curve into that record and
 * raises its flag, and the others reuse the number. LateUpdate lowers the flag so that the next
 * frame evaluates afresh.
 */
#include "ui/animations/ShaderAnimationUtil.h"

#include <cmath>
#include <map>
#include <utility>

#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/animation/TweenAnimation.h"

namespace brinehold {

REGISTER_SCRIPT(ShaderAnimationUtil);

struct ShaderAnimationUtil::MaterialFloat {
    float value = 0;
    bool wasFrameUpdated = false;
};

void ShaderAnimationUtil::Awake() {
    const std::string name = *shaderVariableName == "_LerpAmount" ? "flash" : *shaderVariableName;
    const std::optional<AnimatedProperty> found = AnimatedProperty::Find(GetNode(), name);
    if (!found) {
        throw ContentError(GetNode().Path() + " has nothing to animate by the name " + name);
    }
    variable = *found;

    tweenAnimation = GetScript<TweenAnimation>();
    if (tweenAnimation && syncTweenAnimation) {
        // The curve is read from real time, so a tween on scaled time would drift away from it.
        tweenAnimation->SetUnscaled(true);
        syncingDone = false;
    }
    SetupStaticMaterialUpdatedData();
}

void ShaderAnimationUtil::SetupStaticMaterialUpdatedData() {
    using FloatsByMaterialAndName = std::map<std::pair<std::string, std::string>, Ref<MaterialFloat>>;

    const Ref<Sprite> sprite = GetScript<SpriteRenderer>()->sprite;
    const std::string materialName = material->empty() && sprite ? sprite->name : *material;
    Ref<MaterialFloat>& entry = Slot<FloatsByMaterialAndName>()[{materialName, *shaderVariableName}];
    if (!entry) {
        entry = MakeRef<MaterialFloat>();
    }
    entry->wasFrameUpdated = false;
    shared = entry;
}

void ShaderAnimationUtil::Update() {
    if (!syncingDone && tweenAnimation) {
        // With a curve of 2 seconds the tween is let go in the first 0.06 seconds of a loop, and a
        // frame that misses this window waits for the next loop. A curve without length gives 0
        // and lets it go at once.
        syncingDone = GetCurrentLoopPercentageOto1() < PERCENTAGE_DELTA_FROM_ANIMATION_START_SYNC_TWEEN;
        // A tween starts by itself whenever it is shown, so holding it back once is not enough.
        if (syncingDone) {
            tweenAnimation->Restart();
        } else {
            tweenAnimation->Rewind();
        }
    }
    UpdateMaterial();
}

void ShaderAnimationUtil::LateUpdate() {
    if (shared) {
        shared->wasFrameUpdated = false;
    }
}

float ShaderAnimationUtil::GetCurrentLoopPercentageOto1() const {
    float loopTime = 0;
    return GetCurrentLoopPercentageOto1(loopTime);
}

float ShaderAnimationUtil::GetCurrentLoopPercentageOto1(float& loopTime) const {
    loopTime = animationCurve->Length();
    return loopTime > 0 ? static_cast<float>(std::fmod(Time::RealTime() / loopTime, 1)) : 0;
}

void ShaderAnimationUtil::UpdateMaterial() {
    if (!shared || !variable.owner.IsAlive() || animationCurve->Keys().empty()) {
        return;
    }
    if (!std::exchange(shared->wasFrameUpdated, true)) {
        float loopTime = 0;
        const float fraction = GetCurrentLoopPercentageOto1(loopTime);
        // The fraction is turned back into seconds: at real time 7 a curve of 2 seconds is at 0.5
        // and is read at 1.
        shared->value = animationCurve->Evaluate(fraction * loopTime);
    }
    variable.set(shared->value);
}

}  // namespace brinehold
