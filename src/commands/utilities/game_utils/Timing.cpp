/*
 * Runs callbacks after a wait in engine or real time, and turns time offsets into priorities.
 */
#include <utility>

#include "app/base/routines/SceneAttachment.h"
#include "commands/utilities/GameUtils.h"

namespace brinehold {

void GameUtils::DelayedCall(Owner owner, float time, Action<> callback, bool ignoreTimeScale) {
    // Bound to the owner, because the routine itself is attached to the scene.
    const Action<> call = owner.Bind([callback = std::move(callback)] { Invoke(callback); });
    SceneAttachment::AttachRoutine(ignoreTimeScale ? WaitForRealSeconds(time, call) : WaitForEngineSeconds(time, call));
}

Routine GameUtils::WaitForEngineSeconds(float time, Action<> callback) {
    co_await WaitSeconds(time);
    Invoke(callback);
}

Routine GameUtils::WaitForRealSeconds(float time, Action<> callback) {
    // Zero or less skips the wait altogether.
    if (time > 0) {
        co_await WaitRealSeconds(time);
    }
    Invoke(callback);
}

double GameUtils::GetTimestampPriority(double timeOffset, int baseValue) {
    // One day weighs as much as 1 of the base: half a day on base 2 gives 2.5.
    return timeOffset / DAY_IN_MILLISECONDS + baseValue;
}

}  // namespace brinehold
