/*
 * Measures a box with a rounded skin; `Sweep` finds a ball's first touch by asking `ClosestPoint`
 * again after each advance.
 */
#include "platform/physics/Solid.h"

#include <cmath>

namespace brinehold {

namespace {

constexpr float TouchDistance = 1e-3f;
constexpr int MaxAdvances = 32;

Vector3 Absolute(Vector3 vector) {
    return Vector3::Max(vector, -vector);
}

}  // namespace

Vector3 Solid::Extents() const {
    // Adding the turned half edges without their signs gives the farthest corner along each world
    // axis.
    return Absolute(rotation * Vector3{halfSize.x, 0, 0}) + Absolute(rotation * Vector3{0, halfSize.y, 0}) +
           Absolute(rotation * Vector3{0, 0, halfSize.z}) + Vector3::One * radius;
}

Vector3 Solid::ClosestPoint(Vector3 point) const {
    const Vector3 local = rotation.Inverse() * (point - center);
    const Vector3 outward = local - Vector3::Min(Vector3::Max(local, -halfSize), halfSize);
    const float distance = outward.Magnitude();
    // With `outward` 3 long and radius 1, the point moves back by two thirds of it, onto the skin.
    return distance <= radius ? point : point - rotation * outward * (1 - radius / distance);
}

/// A convex solid lies wholly behind the plane through its closest point, so the ball can safely jump to that plane.
std::optional<Solid::Contact> Solid::Sweep(const Ray& ray, float ballRadius, float maxDistance) const {
    Contact contact{0, {}, -ray.direction};
    for (int advance = 0; advance < MaxAdvances && contact.distance <= maxDistance; ++advance) {
        const Vector3 ball = ray.GetPoint(contact.distance);
        contact.point = ClosestPoint(ball);
        const Vector3 away = ball - contact.point;
        const float gap = away.Magnitude() - ballRadius;
        // Later advances close in without quite arriving, hence the tolerance; at the start only a
        // real touch counts.
        if (gap <= (advance == 0 ? 0 : TouchDistance)) {
            return advance == 0 ? std::nullopt : std::optional(contact);
        }
        contact.normal = away / away.Magnitude();
        const float approach = -Vector3::Dot(ray.direction, contact.normal);
        // A ball that moves along the plane or away from it can never meet a convex solid.
        if (approach <= 1e-6f) {
            return std::nullopt;
        }
        contact.distance += gap / approach;
    }
    return std::nullopt;
}

}  // namespace brinehold
