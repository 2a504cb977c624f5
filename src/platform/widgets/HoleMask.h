#pragma once

#include "platform/widgets/Graphic.h"

namespace brinehold {

/// Covers its box with its colour except for one soft-edged hole, through which touches pass too.
class HoleMask final : public Graphic {
public:
    void Draw(const Brush& brush) override;
    bool Covers(Vector2 localPoint) override;

    /// As fractions of the box from its lower left. An empty rectangle leaves no hole.
    Setting<Rect> hole{this, "hole"};

private:
    Rect HoleIn(const Rect& box) const;

    Setting<float> radius{this, "radius", 24};
    Setting<float> softness{this, "softness", 20};
};

}  // namespace brinehold
