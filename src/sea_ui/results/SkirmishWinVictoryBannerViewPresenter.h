#pragma once

#include "platform/core/Action.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Animator;

/// The "Victory!" banner that opens a won battle's screen. Its animation tells when it is over.
class SkirmishWinVictoryBannerViewPresenter : public Script {
public:
    void SetOnAnimationFinishAction(Action<> action) { onAnimationFinish = std::move(action); }
    void OnAnimationFinish();

private:
    void Awake() override;

    Child<Animator> bannerAnimator{this, "bannerAnimator"};
    Action<> onAnimationFinish;
};

}  // namespace brinehold
