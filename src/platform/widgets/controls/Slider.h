#pragma once

#include "platform/core/Event.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Control.h"

namespace brinehold {

/// A value between two bounds, shown by how far its image "fill" is filled. With a "handle" the player can drag it;
/// without one it is a progress bar that touches pass by.
class Slider final : public Control, public IPointerDragHandler {
public:
    Slider();

    float Value() const { return value; }
    /// Clamped to the bounds. A value that is not a number counts as the minimum.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }

    Handle<Image> Fill() const { return fill; }

    bool TakesTouches() const override { return static_cast<bool>(handle); }
    bool LooksDisabled() const override { return TakesTouches() && Control::LooksDisabled(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void DescribeProperties(AnimatedProperties& properties) override;

    Event<float> onValueChanged;

private:
    void OnLoaded() override;

    Setting<float> value{this, "value"};
    Setting<float> minValue{this, "min", 0};
    Setting<float> maxValue{this, "max", 1};
    Setting<bool> wholeNumbers{this, "wholeNumbers"};
    OptionalChild<Image> fill{this, "fill"};
    OptionalChild<RectTransform> handle{this, "handle"};
};

}  // namespace brinehold
