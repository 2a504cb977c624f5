/*
 * A tap and a direct call of Click take the same path: if the button answers touches, the sound
 * plays and then onClick is raised.
 */
#include "platform/widgets/controls/Button.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_ELEMENT("button", RectTransform, Image, Button);
REGISTER_SCRIPT(Button);

Button::Button() : Control(0.93f) {}

void Button::Click() {
    if (AnswersTouches()) {
        PlayClick();
        onClick.Raise();
    }
}

Handle<Text> Button::Label() const {
    return GetNode().GetScriptInChildren<Text>(true);
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

}  // namespace brinehold
