#pragma once

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace brinehold {

/// Maps a node's own space into another: where its origin lies and what becomes of its three axes.
struct Transform {
    Vector3 origin;
    Vector3 right = Vector3::Right;
    Vector3 up = Vector3::Up;
    Vector3 forward = Vector3::Forward;

    static Transform From(Vector3 position, Quaternion rotation, Vector3 scale);

    Vector3 MapVector(Vector3 vector) const { return right * vector.x + up * vector.y + forward * vector.z; }
    Vector3 MapPoint(Vector3 point) const { return origin + MapVector(point); }
    /// Zero when a scale of zero has collapsed the space.
    Vector3 UnmapVector(Vector3 vector) const;
    Vector3 UnmapPoint(Vector3 point) const { return UnmapVector(point - origin); }

    /// Maps by `inner` first and then by this.
    Transform operator*(const Transform& inner) const;
};

}  // namespace brinehold
