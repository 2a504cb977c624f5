#pragma once

#include <cstdint>
#include <functional>

namespace brinehold {

/// One hash code for the members that identify a record. It is never stored or sent.
template <class... Members>
int HashOfMembers(const Members&... members) {
    constexpr std::uint32_t Multiplier = 397;
    std::uint32_t hash = 0;
    ((hash = (hash * Multiplier) ^ static_cast<std::uint32_t>(std::hash<Members>()(members))), ...);
    return static_cast<int>(hash);
}

}  // namespace brinehold
