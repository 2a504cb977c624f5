#pragma once

#include <optional>

#include "platform/core/Vector3.h"

namespace brinehold {

/// A half-line. `direction` has length 1.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward;

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    /// How far along the ray the plane through `point` lies; none when it is parallel or behind the origin.
    constexpr std::optional<float> DistanceToPlane(Vector3 normal, Vector3 point) const {
        const float approach = Vector3::Dot(direction, normal);
        if (approach == 0) {
            return std::nullopt;
        }
        const float distance = Vector3::Dot(point - origin, normal) / approach;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};

}  // namespace brinehold
