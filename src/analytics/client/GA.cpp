/*
 * Offers a static front to a single GAnalytics client. Init checks the configuration and creates
 * the client once; later calls fetch it and forward to it. Calls that send or build something go
 * through RequireClient, which logs a note when there is no client, while plain queries and data
 * removal do nothing or return an empty result silently. Shutdown closes the client's dispatcher
 * before letting the client go.
 */
#include "analytics/client/GA.h"

#include "analytics/AnalyticsLogger.h"
#include "analytics/client/GAConfig.h"
#include "analytics/client/GAnalytics.h"
#include "analytics/scheduling/ThreadDispatcher.h"
#include "platform/core/Application.h"

namespace brinehold::analytics {
namespace {

struct RunningClient {
    /// The buffer's thread has to end while the application is whole.
    void Shutdown() {
        // The client is null if Init never succeeded. Closing comes before the reset because the
        // dispatcher is reached through the client.
        if (analytics) {
            analytics->Dispatcher()->Close();
        }
        analytics = nullptr;
    }

    Ref<GAnalytics> analytics;
};

// Returns a reference to the stored pointer, so Init can assign the new client through it.
Ref<GAnalytics>& Client() {
    return Slot<RunningClient>().analytics;
}

void Note(std::string_view message) {
    AnalyticsLogger("GA")->Info(message);
}

Ref<GAnalytics> RequireClient() {
    if (!Client()) {
        Note("SDK has not been initialized. Initialize it first with OrvoAnalytics.Init().");
    }
    return Client();
}

}  // namespace

// The configuration must not be null, as it is dereferenced at once. It is checked before the
// running client is, so an invalid one is reported as invalid even after a successful Init, and
// the existing client stays.
void GA::Init(const Ref<GAConfig>& config) {
    if (!IsValidConfig(*config)) {
        Note("Invalid configuration provided.");
    } else if (Client()) {
        Note("Already initialized, no action taken.");
    } else {
        Client() = MakeRef<GAnalytics>(config);
    }
}

// Stops at the first missing field, so a configuration lacking all three produces a note about the
// application identifier alone.
bool GA::IsValidConfig(const GAConfig& config) {
    if (config.ApplicationId.empty()) {
        Note("Config does not provide an application identifier.");
        return false;
    }
    if (config.UserUniqueId.empty()) {
        Note("Config does not provide a unique user identifier.");
        return false;
    }
    if (config.ApplicationVersion.empty()) {
        Note("Config does not provide an Application Version, events will not be logged without a version.");
        return false;
    }
    return true;
}

void GA::TrackEvent(const std::string& eventType, const AnalyticsParameters& parameters) {
    if (const Ref<GAnalytics> client = RequireClient()) {
        client->TrackEvent(eventType, parameters);
    }
}

void GA::TrackRevenue(int amount, const AnalyticsParameters& parameters) {
    if (const Ref<GAnalytics> client = RequireClient()) {
        client->TrackRevenue(amount, parameters);
    }
}

// Gives nullopt when there is no client, besides whatever the client itself returns.
std::optional<Event> GA::CreateServerRevenueEvent(int amount, const AnalyticsParameters& parameters) {
    const Ref<GAnalytics> client = RequireClient();
    return client ? client->CreateServerRevenueEvent(amount, parameters) : std::nullopt;
}

void GA::TrackAttribution(const std::string& attributionId, std::optional<std::string> idfa, std::string userId,
                          std::optional<std::string> idfv) {
    const Ref<GAnalytics> client = RequireClient();
    if (!client) {
        return;
    }
    const GAConfig& config = *client->Config();
    // Both identifiers are replaced together, so they come from the same source. Given an empty
    // idfa and an idfv of "B", with "C" and "D" in the configuration, "C" and "D" are sent and "B"
    // is dropped. If the configuration has no IDFA either, a note is logged and the attribution is
    // still tracked.
    if (idfa.value_or("").empty()) {
        idfa = config.IDFA;
        idfv = config.IDFV;
        if (idfa.value_or("").empty()) {
            Note("You need to provide IDFA either via parameter or in Config for Attribution.");
        }
    }
    client->TrackAttribution(attributionId, idfa, userId.empty() ? config.UserUniqueId : userId, idfv);
}

void GA::ProcessNewIDFA(const std::string& idfa) {
    const Ref<GAnalytics> client = RequireClient();
    if (!client) {
        return;
    }
    if (idfa.empty()) {
        Note("You need to provide a valid value via parameter for setting new IDFA value.");
        return;
    }
    client->ProcessNewIDFA(idfa);
}

bool GA::HasPendingEvents() {
    return Client() && Client()->HasPendingEvents();
}

void GA::DestroyAnalyticsData() {
    if (Client()) {
        Client()->DestroyAnalyticsData();
    }
}

// The client itself, seen as its session events; null before Init.
Ref<SessionEvents> GA::Sessions() {
    return Client();
}

Ref<GAConfig> GA::Config() {
    return Client() ? Client()->Config() : nullptr;
}

// Null without a client, which callers must check before using the dispatcher.
Ref<ThreadDispatcher> GA::ThreadDispatcher() {
    return Client() ? Client()->Dispatcher() : nullptr;
}

}  // namespace brinehold::analytics
