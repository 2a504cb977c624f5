#pragma once

#include "platform/scene/Script.h"
#include "platform/widgets/RectTransform.h"

namespace brinehold {

/// Narrows a box on both sides by the screen's notch: the box that `narrowed` names, or else its own.
class Component_ScreenUI_NotchHandler : public Script {
    void Start() override;

    OptionalChild<RectTransform> narrowed{this, "narrowed"};
};

}  // namespace brinehold
