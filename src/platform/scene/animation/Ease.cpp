/*
 * Bends linear progress with one table of "in" curves and derives the "out" and "in-out" forms
 * from them by mirroring. The table is indexed by enum value, so the order of the families and of
 * the three forms within each must match `Ease`.
 */
#include "platform/scene/animation/Ease.h"

#include <array>
#include <cmath>

#include "platform/core/Maths.h"

namespace brinehold {

namespace {

float BounceIn(float t) {
    // Measured back from the end: `t` = 1 gives 0 and `t` = 0 gives 2.75. The four arcs touch zero
    // where they meet, at 1, 2 and 2.5.
    const float x = (1 - t) * 2.75f;
    const auto arc = [&](float centre, float height) { return height - (x - centre) * (x - centre); };
    if (x < 1) {
        return arc(0, 1);
    }
    if (x < 2) {
        return arc(1.5f, 0.25f);
    }
    return x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

/// The "in" form of each family, in the order of `Ease`. The other two forms are mirror images of it.
constexpr std::array<float (*)(float), 10> Families{
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * Maths::Pi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Maths::Pi / 0.3f); },
    BounceIn,
};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends bypass the formulas because some miss them: the exponential one gives 2^-10 at 0,
    // not 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) {
        return Maths::Clamp01(t);
    }
    if (ease == Ease::Step) {
        return 0;
    }
    // `OutCubic` lies 4 after `InQuad`, which makes family 1, form 1. At 0.5 it gives 1 - 0.5^3 =
    // 0.875.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto in = Families.at(index / 3);
    switch (index % 3) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            // Each half runs the whole curve at half height. For `InOutQuad`, 0.25 gives 0.125 and
            // 0.75 gives 0.875.
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace brinehold
