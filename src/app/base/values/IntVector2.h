#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A grid cell or a size in cells, as records store it. It can key a map.
struct IntVector2 {
    constexpr IntVector2() = default;
    constexpr IntVector2(int x, int y) : x(x), y(y) {}

    constexpr int GetHashCode() const { return Mix(x ^ 0x50c5d1f, y); }
    /// One round of the 32-bit FNV hash.
    static constexpr int Mix(int hash, int next) {
        return static_cast<int>(static_cast<std::uint32_t>(hash) * 16777619u) ^ next;
    }

    bool operator==(const IntVector2&) const = default;

    int x = 0;
    int y = 0;

    JSON_RECORD(IntVector2, x, y);
};

}  // namespace brinehold

template <>
struct std::hash<brinehold::IntVector2> {
    std::size_t operator()(brinehold::IntVector2 vector) const {
        return static_cast<std::uint32_t>(vector.GetHashCode());
    }
};
