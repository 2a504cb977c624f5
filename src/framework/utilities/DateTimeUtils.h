#pragma once

#include <cmath>
#include <cstdint>

#include "platform/async/Time.h"
#include "platform/core/DateTime.h"

namespace brinehold {

namespace DateTimeExtensions {

/// Rounds down, and takes the clock reading as UTC whatever its kind.
inline std::int64_t ToEpochSeconds(DateTime datetime) {
    return datetime.WithKind(DateTimeKind::Utc).ToUnixSeconds();
}

/// Converts to UTC first, and rounds to the nearest second, a half to the even one.
inline std::int64_t ToUnixTime(DateTime date) {
    return std::llrint((date.ToUniversalTime() - DateTime::UnixEpoch()).TotalSeconds());
}

}  // namespace DateTimeExtensions

namespace DateTimeUtils {

inline DateTime Epoch() {
    return DateTime::UnixEpoch();
}

inline std::int64_t GetCurrentEpochSeconds() {
    return DateTimeExtensions::ToEpochSeconds(Time::UtcNow());
}

inline DateTime FromEpochSeconds(std::int64_t totalSeconds) {
    return DateTime::FromUnixSeconds(totalSeconds);
}

}  // namespace DateTimeUtils
}  // namespace brinehold
