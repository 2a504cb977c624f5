/*
 * Holds three integers that compare field by field and hash by extending the two-number hash with
 * one more round.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "app/base/values/IntVector2.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Three whole numbers, as records store them. It can key a map.
struct IntVector3 {
    constexpr IntVector3() = default;
    constexpr IntVector3(int x, int y, int z) : x(x), y(y), z(z) {}

    // Rounds are chained, so order counts: for (0x50c5d1f, 1, 2) the first round gives 1 and the
    // second 16777619 ^ 2 = 16777617.
    constexpr int GetHashCode() const { return IntVector2::Mix(IntVector2(x, y).GetHashCode(), z); }

    bool operator==(const IntVector3&) const = default;

    int x = 0;
    int y = 0;
    int z = 0;

    JSON_RECORD(IntVector3, x, y, z);
};

}  // namespace brinehold

template <>
struct std::hash<brinehold::IntVector3> {
    std::size_t operator()(brinehold::IntVector3 vector) const {
        // Going through 32 unsigned bits keeps a negative hash from being sign-extended.
        return static_cast<std::uint32_t>(vector.GetHashCode());
    }
};
