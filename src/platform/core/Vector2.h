/*
 * Defines a plane vector as a plain value of two floats, with its arithmetic inline. Lengths,
 * directions, blends and angles are passed on to the VectorMaths templates, which in turn call
 * back into SqrMagnitude(), Dot() and the operators declared here. Changing one of those therefore
 * changes the shared functions too.
 */
#pragma once

#include "platform/core/VectorMaths.h"

namespace brinehold {

/// A point, direction or size in a plane; y is up.
struct Vector2 {
    // The zero defaults matter: VectorMaths::Normalized returns V{} for a vector without a
    // direction.
    float x = 0;
    float y = 0;

    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow the struct.
    static const Vector2 Zero;
    static const Vector2 One;
    static const Vector2 Up;
    static const Vector2 Down;
    static const Vector2 Left;
    static const Vector2 Right;

    float Magnitude() const { return VectorMaths::Magnitude(*this); }
    // Needs no square root, so length comparisons use it against a squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const { return VectorMaths::Normalized(*this); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// Multiplies axis by axis.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(Vector2 a, Vector2 b) { return VectorMaths::Distance(a, b); }
    /// `t` is clamped to 0..1.
    static Vector2 Lerp(Vector2 from, Vector2 to, float t) { return LerpUnclamped(from, to, Maths::Clamp01(t)); }
    // A `t` beyond 0..1 runs past the ends: from (0, 0) to (2, 0), 1.5 gives (3, 0).
    static Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return VectorMaths::LerpUnclamped(from, to, t); }
    // Stops at the target instead of passing it. From (0, 0) to (3, 4) the distance is 5, so a
    // step of 2 gives (1.2, 1.6).
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
        return VectorMaths::MoveTowards(current, target, maxDistance);
    }
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength) {
        return VectorMaths::ClampMagnitude(vector, maxLength);
    }
    // Works axis by axis, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    /// In degrees, 0..180; 0 when either has no direction.
    static float Angle(Vector2 from, Vector2 to) { return VectorMaths::Angle(from, to); }
    /// Less than 0.00001 apart. `==` is exact.
    static bool Approximately(Vector2 a, Vector2 b) { return VectorMaths::Approximately(a, b); }
    /// In degrees, -180..180; anticlockwise is positive.
    static float SignedAngle(Vector2 from, Vector2 to);

    friend constexpr bool operator==(Vector2, Vector2) = default;
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vector2 operator*(float factor, Vector2 a) { return a * factor; }
    // The divisor is not checked, so callers rule out zero first, as Normalized does with its
    // length test.
    friend constexpr Vector2 operator/(Vector2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
};

inline constexpr Vector2 Vector2::Zero{0, 0};
inline constexpr Vector2 Vector2::One{1, 1};
inline constexpr Vector2 Vector2::Up{0, 1};
inline constexpr Vector2 Vector2::Down{0, -1};
inline constexpr Vector2 Vector2::Left{-1, 0};
inline constexpr Vector2 Vector2::Right{1, 0};

}  // namespace brinehold
