#pragma once

#include <cstdint>

#include "platform/async/Time.h"
#include "platform/core/DateTime.h"

namespace brinehold {

namespace DateTimeExtensions {

/// Rounds down, and takes the clock reading as UTC whatever its kind.
inline std::int64_t ToEpochSeconds(DateTime datetime) {
    return datetime.WithKind(DateTimeKind::Utc).ToUnixSeconds();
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
