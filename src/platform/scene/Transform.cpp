/*
 * Builds, inverts and chains transforms whose axis vectors carry rotation and scale together, so
 * that skew from nested scales is kept.
 */
#include "platform/scene/Transform.h"

namespace brinehold {

Transform Transform::From(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Transform upright{position, {scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}};
    if (rotation == Quaternion::Identity) {
        return upright;
    }
    return {position, rotation * upright.right, rotation * upright.up, rotation * upright.forward};
}

Vector3 Transform::UnmapVector(Vector3 vector) const {
    // Each component is a triple product divided by the volume the axes span, which also holds for
    // skewed axes. With right (2, 0, 0) and the others of unit length, the volume is 2 and (4, 0,
    // 0) unmaps to (2, 0, 0).
    const Vector3 across = Vector3::Cross(up, forward);
    const float volume = Vector3::Dot(right, across);
    if (volume == 0) {
        return Vector3::Zero;
    }
    const Vector3 scaled{Vector3::Dot(vector, across), Vector3::Dot(vector, Vector3::Cross(forward, right)),
                         Vector3::Dot(vector, Vector3::Cross(right, up))};
    return scaled / volume;
}

Transform Transform::operator*(const Transform& inner) const {
    return {MapPoint(inner.origin), MapVector(inner.right), MapVector(inner.up), MapVector(inner.forward)};
}

}  // namespace brinehold
