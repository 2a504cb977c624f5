/*
 * Keeps a number between two bounds and makes a fill image and a handle show it. Loading and
 * SetValue both go through SetValueWithoutNotify, which corrects the value before it redraws.
 * Drags and animations use SetValue, so listeners hear of them too.
 */
#include "platform/widgets/controls/Slider.h"

#include <cmath>

#include "platform/core/Maths.h"
#include "platform/scene/animation/AnimatedProperty.h"

namespace brinehold {

REGISTER_ELEMENT("slider", RectTransform, Image, Slider);
REGISTER_SCRIPT(Slider);

Slider::Slider() : Control(1) {}

void Slider::OnLoaded() {
    SetValueWithoutNotify(value);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compares stored values, so dragging on past an end raises nothing once the bound is reached.
    if (value != before) {
        onValueChanged.Raise(value);
    }
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Rounds before clamping, so that a fractional bound still holds: with a maximum of 2.5, 2.7
    // rounds to 3 and is stored as 2.5.
    const float rounded = wholeNumbers ? std::nearbyint(newValue) : newValue;
    value = std::isnan(rounded) ? *minValue : Maths::Clamp(rounded, minValue, maxValue);
    if (fill) {
        fill->SetFillAmount(NormalizedValue());
    }
    if (handle) {
        const Vector2 anchor{NormalizedValue(), 0.5f};
        handle->SetAnchors(anchor, anchor);
    }
}

float Slider::NormalizedValue() const {
    return Maths::InverseLerp(minValue, maxValue, value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!handle || !AnswersTouches()) {
        return;
    }
    // The handle is anchored as a fraction of its parent, so the finger is measured along that
    // same box.
    RectTransform& track = handle->ParentRect() ? *handle->ParentRect() : GetRect();
    const Rect span = track.LocalRect();
    const float along = Maths::InverseLerp(span.x, span.XMax(), track.ScreenToLocal(event.position).x);
    SetValue(Maths::Lerp(minValue, maxValue, along));
}

void Slider::DescribeProperties(AnimatedProperties& properties) {
    properties.Add(
        "value", [this] { return Value(); }, [this](float newValue) { SetValue(newValue); });
}

}  // namespace brinehold
