#pragma once

#include <cmath>

#include "platform/core/Maths.h"

/// What `Vector2` and `Vector3` compute alike, written once over their arithmetic: lengths, directions, blends and
/// angles. Each vector type offers these under its own names.
namespace brinehold::VectorMaths {

/// Shorter vectors have no direction, and nearer points are the same.
inline constexpr float Tiny = 1e-5f;

template <class V>
float Magnitude(V vector) {
    return std::sqrt(vector.SqrMagnitude());
}

template <class V>
V Normalized(V vector) {
    const float length = Magnitude(vector);
    return length > Tiny ? vector / length : V{};
}

template <class V>
float Distance(V a, V b) {
    return Magnitude(a - b);
}

template <class V>
V LerpUnclamped(V from, V to, float t) {
    return from + (to - from) * t;
}

template <class V>
V MoveTowards(V current, V target, float maxDistance) {
    const float distance = Distance(current, target);
    if (distance == 0 || distance <= maxDistance) {
        return target;
    }
    return current + (target - current) / distance * maxDistance;
}

template <class V>
V ClampMagnitude(V vector, float maxLength) {
    return vector.SqrMagnitude() > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

template <class V>
float Angle(V from, V to) {
    const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (lengths < 1e-15f) {
        return 0;
    }
    return std::acos(Maths::Clamp(V::Dot(from, to) / lengths, -1, 1)) * Maths::Rad2Deg;
}

template <class V>
bool Approximately(V a, V b) {
    return (a - b).SqrMagnitude() < Tiny * Tiny;
}

}  // namespace brinehold::VectorMaths
