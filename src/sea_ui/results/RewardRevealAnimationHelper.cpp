/*
 * Drives a sequence of reveals through one callback, with a single flag telling whether the next
 * tap should advance or cut short. Setup must come first, as it supplies the animator, the clip
 * name and that callback. At most one timed wait is tracked, and each start or advance by tap ends
 * the old one first.
 */
#include "sea_ui/results/RewardRevealAnimationHelper.h"

#include <utility>

#include "app/base/routines/SceneAttachment.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "platform/async/Waits.h"
#include "platform/scene/animation/Animator.h"

namespace brinehold {

void RewardRevealAnimationHelper::Setup(Handle<Animator> revealAnimator, const std::string& name, Action<> advance) {
    animator = std::move(revealAnimator);
    animationName = name;
    playAnimationCallback = std::move(advance);
    isAnimationSkipped = true;
}

float RewardRevealAnimationHelper::WaitSeconds() {
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    return config ? config->nextRewardRevealWaitSeconds : 0;
}

Routine RewardRevealAnimationHelper::WaitThenAdvance(Action<bool> onPlayAnimation) {
    isAnimationSkipped = true;
    // The screens that show rewards stop the game clock, so the pause runs on real time.
    co_await WaitRealSeconds(WaitSeconds());
    // The handle is cleared before the callbacks run, so a callback that stops the routine does
    // not end the one it is being called from.
    playAnimationRoutine = {};
    Invoke(playAnimationCallback);
    isAnimationSkipped = false;
    Invoke(onPlayAnimation, false);
}

void RewardRevealAnimationHelper::StartPlayAnimationRoutine(Action<bool> onPlayAnimation) {
    StopPlayAnimationRoutine();
    playAnimationRoutine = SceneAttachment::AttachRoutine(WaitThenAdvance(std::move(onPlayAnimation)));
}

void RewardRevealAnimationHelper::PlayOrSkipAnimation(Action<bool> onPlayAnimation) {
    if (isAnimationSkipped) {
        // Ending the pending wait first keeps it from advancing a second time after the tap.
        StopPlayAnimationRoutine();
        Invoke(playAnimationCallback);
        isAnimationSkipped = false;
    } else {
        SkipAnimation();
        isAnimationSkipped = true;
        // The callback is copied here, not moved, because it is invoked again below: with true
        // now, and with false when the wait is over.
        StartPlayAnimationRoutine(onPlayAnimation);
    }
    Invoke(onPlayAnimation, isAnimationSkipped);
}

void RewardRevealAnimationHelper::PlayOrSkipAnimation(Action<> onDoubleClick) {
    Invoke(onDoubleClick);
    StopPlayAnimationRoutine();
    Invoke(playAnimationCallback);
    // With the flag left true, a following single tap advances at once.
    isAnimationSkipped = true;
}

void RewardRevealAnimationHelper::PlayAnimation() {
    Invoke(playAnimationCallback);
    isAnimationSkipped = false;
}

void RewardRevealAnimationHelper::SkipAnimation() {
    if (animator && animator->GetNode().ActiveInHierarchy()) {
        animator->Play(animationName, 1);
    }
}

void RewardRevealAnimationHelper::StopPlayAnimationRoutine() {
    SceneAttachment::EndRoutine(std::exchange(playAnimationRoutine, {}));
}

}  // namespace brinehold
