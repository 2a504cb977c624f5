/*
 * Defines a space vector as a plain value of three floats, with its arithmetic inline. As with
 * Vector2, the VectorMaths templates do the work for lengths, blends and angles, using this type's
 * SqrMagnitude(), Dot() and operators. Conversions to and from Vector2 either drop or supply one
 * axis, so flat positions can move between the two types.
 */
#pragma once

#include "platform/core/Vector2.h"

namespace brinehold {

/// A point or direction in the left-handed world: x is right, y is up and z is forward.
struct Vector3 {
    // A default vector must stay all zero, since the shared Normalized returns one when there is
    // no direction.
    float x = 0;
    float y = 0;
    float z = 0;

    // Declared without values because the type is incomplete here; the inline definitions below
    // the struct supply them.
    static const Vector3 Zero;
    static const Vector3 One;
    static const Vector3 Up;
    static const Vector3 Down;
    static const Vector3 Left;
    static const Vector3 Right;
    static const Vector3 Forward;
    static const Vector3 Back;

    float Magnitude() const { return VectorMaths::Magnitude(*this); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    /// Zero for a vector too short to have a direction.
    Vector3 Normalized() const { return VectorMaths::Normalized(*this); }

    // Positive when the two point broadly the same way, zero when perpendicular, and negative when
    // opposed.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Multiplies axis by axis.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return VectorMaths::Distance(a, b); }
    /// `t` is clamped to 0..1.
    static Vector3 Lerp(Vector3 from, Vector3 to, float t) { return LerpUnclamped(from, to, Maths::Clamp01(t)); }
    // Does not limit `t`, so 2 lands as far beyond `to` as `from` lies before it.
    static Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return VectorMaths::LerpUnclamped(from, to, t); }
    // Returns `target` itself once it is within reach, so repeated steps end exactly there rather
    // than circling it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        return VectorMaths::MoveTowards(current, target, maxDistance);
    }
    // Shortens but never lengthens: with a limit of 2, (0, 3, 4) becomes (0, 1.2, 1.6), while (0,
    // 1, 0) is returned unchanged.
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength) {
        return VectorMaths::ClampMagnitude(vector, maxLength);
    }
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    /// In degrees, 0..180; 0 when either has no direction.
    static float Angle(Vector3 from, Vector3 to) { return VectorMaths::Angle(from, to); }
    /// Less than 0.00001 apart. `==` is exact.
    static bool Approximately(Vector3 a, Vector3 b) { return VectorMaths::Approximately(a, b); }
    /// In degrees, -180..180; clockwise, looking against `axis`, is positive.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // The order of the arguments matters, as swapping them flips the result. Parallel vectors give
    // zero.
    static Vector3 Cross(Vector3 a, Vector3 b);
    // `normal` must have length 1, because its length is not divided out; a longer one would
    // overshoot the mirror image.
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    // `velocity` is in the same axes as the positions, with one component handed to each axis's
    // damping.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

    static constexpr Vector3 FromXY(Vector2 point, float z = 0) { return {point.x, point.y, z}; }
    // The point's y becomes z here: (3, 4) with y = 1 makes (3, 1, 4), and XZ() returns (3, 4)
    // again.
    static constexpr Vector3 FromXZ(Vector2 point, float y = 0) { return {point.x, y, point.y}; }
    constexpr Vector2 XY() const { return {x, y}; }
    /// The place on the ground plane.
    constexpr Vector2 XZ() const { return {x, z}; }
    // Returns a changed copy and leaves this vector as it was; the same goes for WithY and WithZ.
    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }

    friend constexpr bool operator==(Vector3, Vector3) = default;
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
    friend constexpr Vector3 operator*(float factor, Vector3 a) { return a * factor; }
    friend constexpr Vector3 operator/(Vector3 a, float divisor) {
        return {a.x / divisor, a.y / divisor, a.z / divisor};
    }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
};

// Being inline, these can be defined in a header that several sources include.
inline constexpr Vector3 Vector3::Zero{0, 0, 0};
inline constexpr Vector3 Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Up{0, 1, 0};
inline constexpr Vector3 Vector3::Down{0, -1, 0};
inline constexpr Vector3 Vector3::Left{-1, 0, 0};
inline constexpr Vector3 Vector3::Right{1, 0, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1};
inline constexpr Vector3 Vector3::Back{0, 0, -1};

}  // namespace brinehold
