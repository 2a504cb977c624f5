/*
 * Holds the per-axis extremes and the signed angle of plane vectors.
 */
#include "platform/core/Vector2.h"

#include <algorithm>

#include "platform/core/Maths.h"

namespace brinehold {

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // From Right to Up the cross term is 1, giving +90.
    return Angle(from, to) * Maths::Sign(from.x * to.y - from.y * to.x);
}

}  // namespace brinehold
