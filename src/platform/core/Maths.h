#pragma once

/// Small float helpers. Angles are in degrees unless a name says otherwise.
namespace brinehold::Maths {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;

/// Unlike `std::clamp` this is defined when the bounds are crossed: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, decltype(value) min, decltype(value) max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Equal but for rounding.
bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxDelta);
/// A critically damped approach. `velocity` is the caller's state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Wraps into 0..length, negative values too.
float Repeat(float value, float length);

/// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);

}  // namespace brinehold::Maths
