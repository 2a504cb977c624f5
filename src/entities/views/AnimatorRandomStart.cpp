#include "entities/views/AnimatorRandomStart.h"

#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/scene/animation/Animator.h"

namespace brinehold {

namespace {

/// Apart from the game's own stream, so that what is only for show never changes its luck.
struct StartingPoints {
    RandomGenerator random{1};
};

}  // namespace

REGISTER_SCRIPT(AnimatorRandomStart);

void AnimatorRandomStart::Start() {
    const Handle<Animator> animator = GetScript<Animator>();
    animator->Play(animator->CurrentState(), Slot<StartingPoints>().random.Value());
}

}  // namespace brinehold
