#include "analytics/client/records/EventFactory.h"

#include <utility>

#include "analytics/AnalyticsLogger.h"
#include "analytics/client/AnalyticsUtils.h"
#include "analytics/client/GAConfig.h"
#include "analytics/client/store/Session.h"
#include "platform/core/Errors.h"

namespace brinehold::analytics::EventFactory {

Event CreateEvent(const Session& session, EventType type, std::optional<AnalyticsParameters> payload,
                  const std::string& eventName, int amount, const GAConfig& config) {
    Event record{.t = AnalyticsUtils::GetTime(),
                 .u = config.UserUniqueId,
                 .a = config.ApplicationId,
                 .e = GetEventTypeName(type),
                 .s = GetSessionDetails(session),
                 .d = GetEventDetails(type, eventName, amount, config),
                 .p = std::move(payload)};
    AddPayloadAdditions(config, record.p, record.t);
    return record;
}

std::string GetEventTypeName(EventType type) {
    switch (type) {
        case EventType::Install:
            return "i";
        case EventType::Login:
            return "l";
        case EventType::Event:
            return "c";
        case EventType::Revenue:
            return "r";
        case EventType::ServerRevenue:
            return "s";
    }
    throw ArgumentError("Event type not implemented.");
}

AnalyticsParameters GetSessionDetails(const Session& session) {
    return {{"i", ToText(session.GetIndex())}, {"st", ToText(session.GetSessionTime())}};
}

AnalyticsParameters GetEventDetails(EventType type, const std::string& eventName, int amount, const GAConfig& config) {
    const AnalyticsParameters::value_type appVersion{Event::AppVersionKey, config.ApplicationVersion};
    switch (type) {
        case EventType::Install:
            return {{"idfa_gaid", config.IDFA},
                    {"idfv", config.IDFV},
                    {"device", GAConfig::Device()},
                    {"os", GAConfig::OS()},
                    appVersion,
                    {"tz", GAConfig::Timezone()}};
        case EventType::Login:
            return {appVersion, {"sdk_version", GAConfig::SDKVersion()}};
        case EventType::Event:
            return {{Event::NameKey, eventName}, appVersion};
        case EventType::Revenue:
        case EventType::ServerRevenue:
            return {{"amount", ToText(amount)}, appVersion};
    }
    return {};
}

void AddPayloadAdditions(const GAConfig& config, std::optional<AnalyticsParameters>& payload, std::int64_t timestamp) {
    if (!payload) {
        return;
    }
    for (const auto& [key, provider] : config.PayloadAdditions) {
        if (payload->contains(key)) {
            AnalyticsLogger("EventFactory")
                ->Warn("Key collusion on key: {0}. Ignoring payload addition, continue with parameter provided.", key);
        } else {
            payload->Add(key, provider());
        }
    }
    payload->Add(GAConfig::OnlinePayloadKey, config.IsSDKOnline);
    payload->Add(GAConfig::TimestampPayloadKey, ToText(timestamp));
}

}  // namespace brinehold::analytics::EventFactory
