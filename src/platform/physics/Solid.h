#pragma once

#include <optional>

#include "platform/core/Quaternion.h"
#include "platform/core/Ray.h"

namespace brinehold {

/// The space that a collider fills in the world: a box with a rounded skin. A box has no skin, a sphere is all skin,
/// and a capsule is a skin around a line, so one set of queries serves all three.
struct Solid {
    struct Contact {
        float distance;
        Vector3 point;
        Vector3 normal;
    };

    Vector3 center;
    Quaternion rotation;
    Vector3 halfSize;
    float radius = 0;

    /// Half the size of the upright box around it.
    Vector3 Extents() const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// Moves a ball along the ray until it touches. One that touches from the start meets nothing.
    std::optional<Contact> Sweep(const Ray& ray, float ballRadius, float maxDistance) const;

    bool operator==(const Solid&) const = default;
};

}  // namespace brinehold
