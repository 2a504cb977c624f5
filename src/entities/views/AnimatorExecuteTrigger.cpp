/*
 * Trigger sets off the animation and creates the effect where the node stands, using the animator
 * that OnLoaded settled on beforehand.
 */
#include "entities/views/AnimatorExecuteTrigger.h"

#include "entities/factory/EntityFactory.h"

namespace brinehold {

REGISTER_SCRIPT(AnimatorExecuteTrigger);

void AnimatorExecuteTrigger::Trigger() {
    animator->SetTrigger(*triggerName);
    entityFactory->CreateVFX(*triggerVFX, GetNode().Position());
}

void AnimatorExecuteTrigger::OnLoaded() {
    if (!animator) {
        animator = GetScript<Animator>();
    }
}

}  // namespace brinehold
