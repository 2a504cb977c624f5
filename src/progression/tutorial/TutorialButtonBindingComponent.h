#pragma once

#include "ui/binding/BindingComponents.h"

namespace brinehold {

/// A button of the tutorial panel. It can be pressed while a step shows, and a press moves the tutorial on with
/// "move_next", which ends the step if that is what the step waits for.
class TutorialButtonBindingComponent : public ButtonInteractionBindingComponent {
protected:
    void Start() override;
};

}  // namespace brinehold
