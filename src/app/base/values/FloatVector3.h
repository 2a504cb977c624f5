#pragma once

#include "platform/core/Vector3.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A position, a rotation or a colour as records store it. It converts freely to and from `Vector3`, which does the
/// arithmetic.
struct FloatVector3 {
    constexpr FloatVector3() = default;
    constexpr FloatVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr FloatVector3(Vector3 vector) : x(vector.x), y(vector.y), z(vector.z) {}

    constexpr operator Vector3() const { return {x, y, z}; }

    float x = 0;
    float y = 0;
    float z = 0;

    JSON_RECORD(FloatVector3, x, y, z);
};

}  // namespace brinehold
