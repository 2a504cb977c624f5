#pragma once

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The bounds of a random amount.
struct FloatRange {
    FloatRange() = default;
    FloatRange(float min, float max) : min(min), max(max) {}
    /// From 0 up to `max`.
    explicit FloatRange(float max) : max(max) {}

    float min = 0;
    float max = 0;

    /// Draws an amount; both bounds can come up.
    float GetRange() const;

    JSON_RECORD(FloatRange, min, max);
};

}  // namespace brinehold
