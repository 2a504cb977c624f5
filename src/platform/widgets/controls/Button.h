#pragma once

#include "platform/core/Event.h"
#include "platform/widgets/controls/Control.h"

namespace brinehold {

class Text;

/// Raises `onClick` when a finger goes down and comes up on it.
class Button final : public Control {
public:
    Button();

    /// What a tap does. Nothing happens while the button does not answer touches.
    void Click();
    /// Its first label, shown or not.
    Handle<Text> Label() const;

    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
};

}  // namespace brinehold
