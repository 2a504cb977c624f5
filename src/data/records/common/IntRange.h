#pragma once

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The bounds of a whole number. `max` lies within the range but is never drawn, unless it is also `min`.
struct IntRange {
    int min = 0;
    int max = 0;

    int GetRange() const;
    bool WithinRange(int value) const { return min <= value && value <= max; }

    JSON_RECORD(IntRange, min, max);
};

}  // namespace brinehold
