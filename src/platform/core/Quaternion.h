#pragma once

#include "platform/core/Vector3.h"

namespace brinehold {

/// A rotation. Euler angles are degrees, applied about z, then x, then y; a positive turn about y is clockwise
/// seen from above.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static const Quaternion Identity;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Points z along `forward`; the identity when that is zero.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);

    /// Each angle is in 0..360.
    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    /// Both blends take the short way round and clamp `t` to 0..1.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    /// Turns by `other` first and then by this.
    Quaternion operator*(Quaternion other) const;
    Vector3 operator*(Vector3 vector) const;
    friend constexpr bool operator==(Quaternion, Quaternion) = default;
};

inline constexpr Quaternion Quaternion::Identity{};

}  // namespace brinehold
