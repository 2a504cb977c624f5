/*
 * Compares, eases and wraps float values without keeping state; SmoothDamp hands its velocity back
 * through the caller's reference.
 */
#include "platform/core/Maths.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brinehold::Maths {

bool Approximately(float a, float b) {
    // The tolerance scales with the larger number; the smallest normal float takes over near zero,
    // so 0 equals 0 despite the strict comparison.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float push = (velocity + stiffness * offset) * deltaTime;
    const float nextOffset = (offset + push) * decay;
    // A change of sign means the step passed the target, so it stops there instead of swinging
    // past.
    if (offset * nextOffset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * push) * decay;
    return target + nextOffset;
}

float Repeat(float value, float length) {
    if (length == 0) {
        return 0;
    }
    // For -30 and 360 the floor is -1, giving 330; the clamp catches rounding just outside the
    // range.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, the difference of -340 wraps to 20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

}  // namespace brinehold::Maths
