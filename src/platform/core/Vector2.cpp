#include "platform/core/Vector2.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Maths.h"

namespace brinehold {

namespace {

constexpr float Tiny = 1e-5f;

}  // namespace

float Vector2::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    return length > Tiny ? *this / length : Zero;
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

Vector2 Vector2::Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Maths::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * t;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    const float distance = Distance(current, target);
    if (distance == 0 || distance <= maxDistance) {
        return target;
    }
    return current + (target - current) / distance * maxDistance;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    return vector.SqrMagnitude() > maxLength * maxLength ? vector.Normalized() * maxLength : vector;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (lengths < 1e-15f) {
        return 0;
    }
    return std::acos(Maths::Clamp(Dot(from, to) / lengths, -1, 1)) * Maths::Rad2Deg;
}

bool Vector2::Approximately(Vector2 a, Vector2 b) {
    return (a - b).SqrMagnitude() < Tiny * Tiny;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Maths::Sign(from.x * to.y - from.y * to.x);
}

}  // namespace brinehold
