#pragma once

#include "platform/core/Event.h"
#include "platform/widgets/controls/Control.h"

namespace brinehold {

/// A switch. Its nodes named "whenOn" show while it is on, those named "whenOff" while it is off.
/// Of the radio toggles that share a parent only one is on, and a tap does not turn that one off.
class Toggle final : public Control {
public:
    Toggle();

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> onValueChanged;

private:
    void OnLoaded() override;
    void Change(bool value, bool notify);
    void TurnSiblingsOff(bool notify);
    void ShowState();

    Setting<bool> isOn{this, "on"};
    Setting<bool> radio{this, "radio"};
    ChildList<Node> whenOn{this, "whenOn"};
    ChildList<Node> whenOff{this, "whenOff"};
};

}  // namespace brinehold
