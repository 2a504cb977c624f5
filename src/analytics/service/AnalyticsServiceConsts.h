#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// Whether the attribution partner runs on a device that asks the player about tracking.
NAMED_ENUM(ATTAttributionAdapterRunMode, Normal = 0, Off = 1, RunOffline = 2, RunDisabled = 3);

namespace AnalyticsServiceConsts {

inline constexpr char SdkVersion[] = "4.3.1";
inline constexpr char ContextName[] = "AnalyticsService";
/// The category under which the partner's install id counts as sent.
inline constexpr char Attribution[] = "Attribution";
inline constexpr char DefaultTrackingAttributionImplementation[] = "AppsFlyer";
inline constexpr char MissingContextMessage[] =
    "The context 'AnalyticsService' is not defined. Analytics Service will not be initialized.";

}  // namespace AnalyticsServiceConsts

}  // namespace brinehold
