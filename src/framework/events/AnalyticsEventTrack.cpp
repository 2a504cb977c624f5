/*
 * Converts an event payload to text parameters and tracks them under the name found among them.
 */
#include "framework/events/AnalyticsEventTrack.h"

#include <string>

#include "analytics/service/IAnalyticsService.h"

namespace brinehold::AnalyticsEventTrack {

void Forward(const VariantMap& payload, IAnalyticsService& analytics) {
    AnalyticsParameters parameters;
    for (const auto& [key, value] : payload) {
        parameters[key] = value.Is<std::string>() ? value.As<std::string>() : "";
    }
    // Read after the conversion, so a name that is not text counts as missing.
    const std::string eventName = parameters.GetOr(NameKey).value_or("");
    if (!eventName.empty()) {
        analytics.TrackEvent(eventName, parameters);
    }
}

}  // namespace brinehold::AnalyticsEventTrack
