#pragma once

#include "platform/core/Variant.h"

namespace brinehold {

class IAnalyticsService;

/// The event by which framework code reaches analytics without depending on it.
namespace AnalyticsEventTrack {

inline constexpr char EventType[] = "analytics_event_track";
/// The payload entry that names the analytics event.
inline constexpr char NameKey[] = "event_name";

/// Tracks the payload as an event, unless it has no name. A value that is not text is sent empty.
void Forward(const VariantMap& payload, IAnalyticsService& analytics);

}  // namespace AnalyticsEventTrack
}  // namespace brinehold
