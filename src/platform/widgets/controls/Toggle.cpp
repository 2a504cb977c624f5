/*
 * Holds an on or off state, shows one of two sets of nodes for it and, for a radio toggle,
 * switches off the others under the same parent.
 */
#include "platform/widgets/controls/Toggle.h"

#include "platform/scene/NodeLists.h"
#include "platform/widgets/Image.h"

namespace brinehold {

REGISTER_ELEMENT("toggle", RectTransform, Image, Toggle);

Toggle::Toggle() : Control(0.95f) {}

void Toggle::SetIsOn(bool value) {
    Change(value, true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AnswersTouches()) {
        PlayClick();
        // A radio toggle that is already on asks for on again, which Change ignores.
        SetIsOn(radio || !isOn);
    }
}

void Toggle::OnLoaded() {
    ShowState();
}

void Toggle::Change(bool value, bool notify) {
    if (isOn == value) {
        return;
    }
    // Stored before anyone is told, because a sibling's event comes before this one's own and must
    // already find this toggle on.
    isOn = value;
    ShowState();
    if (value && radio) {
        TurnSiblingsOff(notify);
    }
    if (notify) {
        onValueChanged.Raise(value);
    }
}

void Toggle::TurnSiblingsOff(bool notify) {
    const Node* parent = GetNode().Parent();
    if (!parent) {
        return;
    }
    for (const Handle<Node>& sibling : parent->Children()) {
        Toggle* other = sibling ? sibling->FindScript<Toggle>() : nullptr;
        if (other && other != this && other->radio) {
            // Passing false ends the chain, as Change turns siblings off only for true.
            other->Change(false, notify);
        }
    }
}

void Toggle::ShowState() {
    SetAllActive(whenOn, isOn);
    SetAllActive(whenOff, !isOn);
}

}  // namespace brinehold
