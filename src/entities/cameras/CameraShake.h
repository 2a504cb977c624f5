#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/async/Routine.h"
#include "platform/scene/Script.h"
#include "platform/scene/animation/AnimationCurve.h"

namespace brinehold {

/// Jolts a camera about for a while and then puts it back. A shake waits while the game clock is stopped.
class CameraShake : public Script, public IEventListener<std::string> {
public:
    /// Replaces a running shake. `dampening` is how many times faster than the clock the duration runs out.
    void ShakeCamera(float magnitude, float dampening, float duration);
    /// Leaves the camera where it is.
    void ForceStopCameraShake();
    void Reset();

    void Receive(const std::string& eventId, const std::string& levelId) override;

private:
    void Awake() override;
    Routine Shake(float magnitude, float dampening, float duration);

    /// The strength over the share of the shake that is left, so it is read from 1 down to 0.
    Setting<AnimationCurve> animationCurve{this, "animationCurve"};
    /// What is moved, when that is not the script's own node.
    OptionalChild<Node> transform{this, "transform"};
    RoutineHandle shaking;
};

}  // namespace brinehold
