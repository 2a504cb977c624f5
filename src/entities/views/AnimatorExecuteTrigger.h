#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/scene/animation/Animator.h"

namespace brinehold {

class EntityFactory;

/// How a sea entity goes down: an animation and an effect, started together.
class AnimatorExecuteTrigger : public Script {
public:
    void Trigger();

private:
    void OnLoaded() override;

    Setting<std::string> triggerName{this, "triggerName"};
    Setting<std::string> triggerVFX{this, "triggerVFX"};
    /// The node's own unless the template names another.
    OptionalChild<Animator> animator{this, "animator"};
    Injected<EntityFactory> entityFactory;
};

}  // namespace brinehold
