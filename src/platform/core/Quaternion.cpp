/*
 * Builds, combines and blends rotations stored as x, y, z, w, taking and returning angles in
 * degrees but computing in radians. Euler and LookRotation are put together from AngleAxis turns,
 * while Lerp, SlerpUnclamped and RotateTowards get their mixed rotations from Blend. Rotating a
 * vector relies on unit length, which Blend restores after mixing.
 */
#include "platform/core/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Maths.h"

namespace brinehold {

namespace {

Quaternion Blend(Quaternion a, float weightA, Quaternion b, float weightB) {
    // A quaternion and its negative are the same rotation; flipping the second when the dot
    // product is negative blends along the shorter way.
    weightB *= Maths::Sign(Quaternion::Dot(a, b));
    const Quaternion sum{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                         a.w * weightA + b.w * weightB};
    return sum.Normalized();
}

/// Rounding noise just below zero must read as 0, not as 360.
float ToFullTurn(float radians) {
    const float degrees = radians * Maths::Rad2Deg;
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // The rightmost turn acts first: roll about forward, then pitch about right, then yaw about
    // up. EulerAngles takes the rotation apart in this same order, so the two must change
    // together.
    return AngleAxis(y, Vector3::Up) * AngleAxis(x, Vector3::Right) * AngleAxis(z, Vector3::Forward);
}

Quaternion Quaternion::Euler(Vector3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 direction = axis.Normalized();
    if (degrees == 0 || direction == Vector3::Zero) {
        return Identity;
    }
    // Quaternions hold half the angle: 90 degrees about up gives y and w of about 0.707.
    const float half = degrees * Maths::Deg2Rad / 2;
    const Vector3 part = direction * std::sin(half);
    return {part.x, part.y, part.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    if (forward.Normalized() == Vector3::Zero) {
        return Identity;
    }
    const float yaw = std::atan2(forward.x, forward.z);
    // The minus is there because a positive pitch tips the view down.
    const float pitch = std::atan2(-forward.y, forward.XZ().Magnitude());
    const Quaternion aim = Euler(pitch * Maths::Rad2Deg, yaw * Maths::Rad2Deg, 0);
    // Seen from the aimed frame, `up` shows through x and y how much roll is still missing.
    const Vector2 localUp = (aim.Inverse() * up).XY().Normalized();
    return aim * AngleAxis(std::atan2(-localUp.x, localUp.y) * Maths::Rad2Deg, Vector3::Forward);
}

Vector3 Quaternion::EulerAngles() const {
    const float sinPitch = 2 * (w * x - y * z);
    // Looking straight up or down, yaw and roll turn about one axis; yaw takes all of it.
    if (std::abs(sinPitch) > 0.999999f) {
        const float yaw = std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z));
        return {sinPitch > 0 ? 90.0f : 270.0f, ToFullTurn(yaw), 0};
    }
    const float yaw = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    const float roll = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
    return {ToFullTurn(std::asin(sinPitch)), ToFullTurn(yaw), ToFullTurn(roll)};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 0 ? Quaternion{x / length, y / length, z / length, w / length} : Identity;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    // The absolute value treats a rotation and its negative alike, keeping the result within 0 to
    // 180; atan2 stays accurate for tiny turns.
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Magnitude(), std::abs(turn.w)) * Maths::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    t = Maths::Clamp01(t);
    return Blend(from, 1 - t, to, t);
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    const float arc = Angle(from, to) * Maths::Deg2Rad / 2;
    // For tiny arcs both sines approach 0, so plain linear weights are used.
    if (arc < 1e-3f) {
        return Blend(from, 1 - t, to, t);
    }
    // The usual division by sin(arc) is left out because Blend normalises the sum.
    return Blend(from, std::sin((1 - t) * arc), to, std::sin(t * arc));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 protects the division below when maxDegrees is negative. With 90 degrees to
    // go and a maximum of 30, t becomes 1/3.
    if (angle == 0 || angle <= maxDegrees) {
        return to;
    }
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

Quaternion Quaternion::operator*(Quaternion other) const {
    return {
        w * other.x + x * other.w + y * other.z - z * other.y,
        w * other.y + y * other.w + z * other.x - x * other.z,
        w * other.z + z * other.w + x * other.y - y * other.x,
        w * other.w - x * other.x - y * other.y - z * other.z,
    };
}

Vector3 Quaternion::operator*(Vector3 vector) const {
    // Gives the same result as q * v * inverse(q) for a unit quaternion, using two cross products
    // instead of two full quaternion products.
    const Vector3 axis{x, y, z};
    const Vector3 twiceCross = Vector3::Cross(axis, vector) * 2;
    return vector + twiceCross * w + Vector3::Cross(axis, twiceCross);
}

}  // namespace brinehold
