#pragma once

#include <string>

#include "platform/async/Routine.h"
#include "platform/core/Action.h"
#include "platform/core/Handle.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Animator;
class DataProviderSystem;

/// Paces the reveal of a battle's rewards: after each reveal it waits a moment before the next, and lets a tap cut a
/// reveal short or skip the wait. The advance itself is the callback that the win screen gives it.
class RewardRevealAnimationHelper {
public:
    void Setup(Handle<Animator> revealAnimator, const std::string& animationName, Action<> advance);

    /// Waits the configured pause, then advances and tells `onPlayAnimation` that nothing is being skipped.
    void StartPlayAnimationRoutine(Action<bool> onPlayAnimation);
    /// A single tap: during a pause it advances at once; during a reveal it jumps the reveal to its end and waits.
    void PlayOrSkipAnimation(Action<bool> onPlayAnimation);
    /// A double tap: `onDoubleClick` first, then straight on.
    void PlayOrSkipAnimation(Action<> onDoubleClick);
    void PlayAnimation();
    void SkipAnimation();
    void StopPlayAnimationRoutine();
    void StopRoutines() { StopPlayAnimationRoutine(); }

private:
    Routine WaitThenAdvance(Action<bool> onPlayAnimation);
    float WaitSeconds();

    Injected<DataProviderSystem> dataProviderSystem;

    Handle<Animator> animator;
    std::string animationName;
    /// True while a reveal is not playing: between two reveals, and before the first.
    bool isAnimationSkipped = true;
    RoutineHandle playAnimationRoutine;
    Action<> playAnimationCallback;
};

}  // namespace brinehold
