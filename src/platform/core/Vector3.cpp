/*
 * Holds the longer operations on space vectors: per-axis extremes, signed angle, cross product,
 * mirroring and damping.
 */
#include "platform/core/Vector3.h"

#include <algorithm>

#include "platform/core/Maths.h"

namespace brinehold {

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Cross() points along or against `axis` depending on the turn's direction, which supplies the
    // sign.
    return Angle(from, to) * Maths::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    // Right crossed with Up gives (0, 0, 1), which is Forward.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    // Takes away twice the part along the normal: (1, -1, 0) against Up becomes (1, 1, 0).
    return direction - normal * (2 * Dot(direction, normal));
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    return {Maths::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            Maths::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            Maths::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace brinehold
