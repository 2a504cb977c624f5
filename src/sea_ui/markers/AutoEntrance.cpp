/*
 * Decides from the ship's position and axes whether a marker's gauge may fill, moves its time and
 * draws it. Nothing is stored here: the caller keeps `time` and hands it back on the next frame.
 * MayFill gives the `fills` that Step takes, and Draw belongs after Step so that a gauge just
 * completed shows as empty.
 */
#include "sea_ui/markers/AutoEntrance.h"

#include <algorithm>

#include "app/base/time/GameTimeSystem.h"
#include "entities/GameEntity.h"
#include "platform/core/Quaternion.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"

namespace brinehold {

bool AutoEntrance::MayFill(const GameEntity& ship, Vector3 target, float sqrDistance, float angle, bool underAttack) {
    const Handle<Node> view = ship.viewObject();
    return MayFill(ship.position(), view->Forward(), view->Right(), target, sqrDistance, angle, underAttack);
}

bool AutoEntrance::MayFill(Vector3 shipPosition, Vector3 forward, Vector3 right, Vector3 target, float sqrDistance,
                           float angle, bool underAttack) {
    const Vector3 apart = Flat(shipPosition, target);
    if (!(apart.SqrMagnitude() < sqrDistance) || underAttack) {
        return false;
    }
    // The vertical part of the cross product is negative for a target on the left; straight ahead counts as right.
    if (Vector3::Cross(forward, target - shipPosition).y >= 0) {
        return false;
    }
    // Dead ahead is 90 degrees from the right axis and due left is 180, so an `angle` of 120
    // accepts targets within 60 degrees of due left.
    return Vector3::Angle(apart, Vector3{right.x, 0, right.z}) > angle;
}

void AutoEntrance::FaceAlongside(const GameEntity& ship, Vector3 target) {
    const Handle<Node> view = ship.viewObject();
    const Quaternion fromTarget = Quaternion::LookRotation(ship.position() - target);
    // The target is now on the right, so MayFill's left-side test fails and the gauge does not
    // start again at once.
    view->SetForward(fromTarget * Vector3::Right);
}

bool AutoEntrance::Step(float& time, bool fills, float bound, float fullAt, Clamp clamp, const GameEntity& ship,
                        Vector3 target) {
    // Clamping first lets the result pass the limits by one frame: 0 less 0.02 leaves -0.02, which
    // Draw hides and the next call lifts back to 0.
    if (clamp == Clamp::BeforeStep) {
        time = std::clamp(time, 0.0f, bound);
    }
    if (fills) {
        time += GameTimeSystem::deltaTime();
        if (time > fullAt) {
            time = 0;
            FaceAlongside(ship, target);
            return true;
        }
    } else {
        time -= GameTimeSystem::deltaTime();
    }
    if (clamp == Clamp::AfterStep) {
        time = std::clamp(time, 0.0f, bound);
    }
    return false;
}

void AutoEntrance::Draw(const Handle<Image>& gauge, float time, float fullAt) {
    if (!gauge) {
        return;
    }
    gauge->GetNode().SetActive(time > 0);
    gauge->SetFillAmount(fullAt > 0 ? time / fullAt : 0);
}

}  // namespace brinehold
