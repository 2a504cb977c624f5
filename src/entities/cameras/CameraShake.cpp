/*
 * Shakes a node by adding a random offset to its local position in each frame in which the game
 * clock moves. One routine runs at a time: a new shake kills the old one, and so does the event
 * that Awake subscribes to.
 */
#include "entities/cameras/CameraShake.h"

#include <algorithm>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "framework/scene/SceneAttachment.h"
#include "platform/core/Random.h"

namespace brinehold {
namespace {

// Draws points in a cube until one falls inside the sphere, which spreads them evenly: (0.9, 0.9,
// 0) has a squared length of 1.62 and is drawn again.
Vector3 RandomInsideUnitSphere() {
    while (true) {
        const Vector3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (point.SqrMagnitude() <= 1) {
            return point;
        }
    }
}

}  // namespace

REGISTER_SCRIPT(CameraShake);

void CameraShake::Awake() {
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_AFTER_LOAD_LEVEL);
}

void CameraShake::Receive(const std::string&, const std::string&) {
    ForceStopCameraShake();
}

void CameraShake::ShakeCamera(float magnitude, float dampening, float duration) {
    ForceStopCameraShake();
    shaking = framework::SceneAttachment::AttachRoutine(Shake(magnitude, dampening, duration));
}

void CameraShake::ForceStopCameraShake() {
    if (shaking.IsRunning()) {
        Reset();
    }
}

void CameraShake::Reset() {
    framework::SceneAttachment::KillRoutine(shaking);
}

Routine CameraShake::Shake(float magnitude, float dampening, float duration) {
    const Handle<Node> moved = transform ? transform.Get() : &GetNode();
    const Vector3 initialPosition = moved->LocalPosition();
    float remaining = duration;
    // A duration of 0 skips the loop, so the division by it is never reached. The dampening must
    // be above 0 for the loop to end; at 2, a duration of 1 lasts half a second.
    while (remaining > 0) {
        if (const float elapsed = GameTimeSystem::deltaTime(); elapsed > 0) {
            const float strength = std::max(magnitude * animationCurve->Evaluate(remaining / duration), 0.0f);
            moved->SetLocalPosition(moved->LocalPosition() + RandomInsideUnitSphere() * strength);
            remaining -= elapsed * dampening;
        }
        co_await NextFrame();
    }
    moved->SetLocalPosition(initialPosition);
}

}  // namespace brinehold
