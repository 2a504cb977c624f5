#pragma once

#include <optional>
#include <string>

#include "analytics/client/records/Event.h"
#include "platform/core/Ref.h"

namespace brinehold {

class SessionEvents;
class ThreadDispatcher;

namespace analytics {

class GAConfig;

/// The way to the application's one analytics client. Until `Init` has succeeded every call does nothing.
class GA {
public:
    static void Init(const Ref<GAConfig>& config);
    static bool IsValidConfig(const GAConfig& config);

    static void TrackEvent(const std::string& eventType, const AnalyticsParameters& parameters = {});
    static void TrackRevenue(int amount, const AnalyticsParameters& parameters = {});
    static std::optional<Event> CreateServerRevenueEvent(int amount, const AnalyticsParameters& parameters = {});
    /// An empty user id comes from the configuration. So do both device ids when `idfa` is empty.
    static void TrackAttribution(const std::string& attributionId, std::optional<std::string> idfa = {},
                                 std::string userId = "", std::optional<std::string> idfv = {});
    static void ProcessNewIDFA(const std::string& idfa);
    static bool HasPendingEvents();
    static void DestroyAnalyticsData();

    /// These three are empty without a client.
    static Ref<SessionEvents> Sessions();
    static Ref<GAConfig> Config();
    static Ref<brinehold::ThreadDispatcher> ThreadDispatcher();
};

}  // namespace analytics

}  // namespace brinehold
