/*
 * Gives the system's time in UTC, rounded down to the millisecond, until a time is set.
 */
#include "backend/Clock.h"

#include <chrono>

namespace brinehold::backend {

DateTime Clock::UtcNow() const {
    // The value is read once, so the check and the result agree even if another thread sets the
    // clock in between.
    if (const std::int64_t setTicks = ticks; setTicks != FollowsSystem) {
        return DateTime(setTicks, DateTimeKind::Utc);
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
}

void Clock::Set(DateTime utcNow) {
    ticks = utcNow.Ticks();
}

void Clock::Advance(TimeSpan span) {
    Set(UtcNow() + span);
}

}  // namespace brinehold::backend
