#pragma once

#include <cstdint>

#include "framework/utilities/DateTimeUtils.h"

namespace brinehold::analytics::AnalyticsUtils {

/// The client's clock, in whole Unix seconds.
inline std::int64_t GetTime() {
    return DateTimeUtils::GetCurrentEpochSeconds();
}

}  // namespace brinehold::analytics::AnalyticsUtils
