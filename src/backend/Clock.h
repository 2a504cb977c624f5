#pragma once

#include <atomic>
#include <cstdint>

#include "platform/core/DateTime.h"

namespace brinehold::backend {

/// The time of day as every peer sees it: the system's, until a test sets it. Any thread may use it.
class Clock {
public:
    DateTime UtcNow() const;
    /// From now on the clock stands still between calls of `Set` and `Advance`.
    void Set(DateTime utcNow);
    void Advance(TimeSpan span);

private:
    static constexpr std::int64_t FollowsSystem = -1;

    std::atomic<std::int64_t> ticks = FollowsSystem;
};

}  // namespace brinehold::backend
