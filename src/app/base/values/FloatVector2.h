#pragma once

#include "platform/core/Vector2.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A point or a size as records store it. It converts freely to and from `Vector2`, which does the arithmetic.
struct FloatVector2 {
    constexpr FloatVector2() = default;
    constexpr FloatVector2(float x, float y) : x(x), y(y) {}
    constexpr FloatVector2(Vector2 vector) : x(vector.x), y(vector.y) {}

    constexpr operator Vector2() const { return {x, y}; }

    float x = 0;
    float y = 0;

    JSON_RECORD(FloatVector2, x, y);
};

}  // namespace brinehold
