#pragma once

#include "platform/core/Vector3.h"

namespace brinehold {

/// An upright box in the world.
struct Bounds {
    constexpr Vector3 Size() const { return max - min; }
    constexpr Vector3 Center() const { return (min + max) / 2; }

    /// Grows just enough to hold the point.
    void Encapsulate(Vector3 point) {
        min = Vector3::Min(min, point);
        max = Vector3::Max(max, point);
    }

    Vector3 min;
    Vector3 max;
};

}  // namespace brinehold
