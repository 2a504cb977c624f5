#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/client/records/Event.h"

namespace brinehold::analytics {

class GAConfig;
class Session;

/// Builds the records that the client uploads.
namespace EventFactory {

Event CreateEvent(const Session& session, EventType type, std::optional<AnalyticsParameters> payload,
                  const std::string& eventName, int amount, const GAConfig& config);

std::string GetEventTypeName(EventType type);
AnalyticsParameters GetSessionDetails(const Session& session);
AnalyticsParameters GetEventDetails(EventType type, const std::string& eventName, int amount, const GAConfig& config);
/// Adds the providers' values where the payload has none, then the online flag and the time. Those two keys are
/// reserved: finding either throws.
void AddPayloadAdditions(const GAConfig& config, std::optional<AnalyticsParameters>& payload, std::int64_t timestamp);

}  // namespace EventFactory

}  // namespace brinehold::analytics
