/*
 * Passes the end of the banner's animation on to a single action set by its owner; setting another
 * action replaces the one before.
 */
#include "sea_ui/results/SkirmishWinVictoryBannerViewPresenter.h"

#include "platform/scene/animation/Animator.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(SkirmishWinVictoryBannerViewPresenter);

void SkirmishWinVictoryBannerViewPresenter::Awake() {
    bannerAnimator->OnEvent("AnimationFinish", this, [this] { OnAnimationFinish(); });
}

void SkirmishWinVictoryBannerViewPresenter::OnAnimationFinish() {
    Invoke(onAnimationFinish);
}

}  // namespace brinehold
