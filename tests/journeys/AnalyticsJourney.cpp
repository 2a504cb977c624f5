/*
 * Checks the order in which services start, the signature check on REST answers, and the delivery
 * of analytics events through a plain start, an outage and a crash. The game under test talks to a
 * backend run by the test, which can go down, answer with an error or alter a body on the way.
 * Event checks read what reached the backend's sink, so they first wait for the game's own queue
 * to empty, except where nothing is meant to arrive.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "accounts/abtests/IABTestService.h"
#include "accounts/user/IUserService.h"
#include "analytics/client/GA.h"
#include "analytics/service/IAnalyticsService.h"
#include "backend/rest/RestService.h"
#include "compliance/consent/IComplianceService.h"
#include "framework/game/GameServices.h"
#include "framework/http/EngineWebRequestHttpAdapter.h"
#include "framework/rest/AbstractApiAdapter.h"
#include "framework/services/ServiceLocator.h"
#include "platform/device/Files.h"
#include "support/AnalyticsSinkReader.h"
#include "support/Player.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

void WaitUntilDelivered(Player& player) {
    player.WaitUntil("analytics to be delivered", [] { return !analytics::GA::HasPendingEvents(); });
}

// Keeps the sink's order and any duplicates, so callers can check both order and single delivery;
// without such an event the result is empty.
std::vector<std::string> ValuesOf(Player& player, const std::string& event, const std::string& key) {
    std::vector<std::string> values;
    for (const JsonValue& payload : AnalyticsSinkReader(player.Backend()).Payloads(event)) {
        values.push_back(payload[key].ToString());
    }
    return values;
}

// Notes the tier when the service is handed over, not when it is asked for. The callback holds a
// reference, so the vector must outlive the wait.
template <class Service>
void NoteStart(std::vector<int>& tiers, int tier) {
    ServiceLocator::Instance().GetServiceAsync<Service>(Owner::OfApplication(),
                                                        [&tiers, tier](Ref<Service>) { tiers.push_back(tier); });
}

// The signed text covers the timestamp and the height, so a height changed after signing no longer
// matches its signature.
struct TideResponse : RestBaseResponse {
    std::string CreateValidationString(const std::string& secret) const override {
        return SignedText(secret, responseTimestamp, height);
    }

    int height = 0;

    REST_RECORD(TideResponse, RestBaseResponse, height);
};

/// The client of a signed service that exists only here.
class TideAdapter : public AbstractApiAdapter {
public:
    static constexpr char Secret[] = "parley";

    explicit TideAdapter(const std::string& url)
        : AbstractApiAdapter("Tides", {"TIDE-API", "1.0", Secret, {{Environment::Production, url}}},
                             MakeRef<EngineWebRequestHttpAdapter>(MakeRef<RoutineController>(), 30)) {}

    // Both callbacks write a text that is not empty, so an empty outcome means no answer yet.
    // Waiting here also keeps the local alive until a callback has written to it.
    std::string Ask(Player& player) {
        std::string outcome;
        Get<TideResponse>(
            "/today", {}, [&](Ref<TideResponse> tide) { outcome = ToText(tide->height); },
            [&](Ref<RestErrorResponse>) { outcome = "refused"; });
        player.WaitUntil("the tide", [&] { return !outcome.empty(); });
        return outcome;
    }
};

TEST(AnalyticsJourney, TheFourTiersStartInOrder) {
    std::vector<int> tiers;
    // The services are asked for from tier 4 down to 1, so a result of 1, 2, 3, 4 can't simply
    // echo the order of the requests.
    const Player player({.prepare = [&] {
        NoteStart<IABTestService>(tiers, 4);
        NoteStart<IComplianceService>(tiers, 3);
        NoteStart<IAnalyticsService>(tiers, 2);
        NoteStart<IUserService>(tiers, 1);
    }});
    EXPECT_THAT(tiers, ElementsAre(1, 2, 3, 4));
}

TEST(AnalyticsJourney, ASignedAnswerIsAcceptedAndATamperedOneRefused) {
    Player player;
    player.Backend().Run([](backend::Backend& backend) {
        backend::RestService(backend, "/tides", TideAdapter::Secret).Get("/today", [](const backend::RestCall& call) {
            return call.Signed(JsonValue::Object({{"height", 7}}), {"7"});
        });
    });
    TideAdapter tides(player.Backend().Url() + "/tides");
    EXPECT_EQ(tides.Ask(player), "7");

    // Changes the body alone, after the server has signed the height 7. The match is on exact
    // text: were the JSON spaced differently, nothing would be replaced and Ask would return "7".
    const auto raiseTheTide = [](backend::Response& answer) {
        answer.body = Strings::Replace(answer.body, R"("height":7)", R"("height":9)");
    };
    player.Backend().Inject({.path = "/tides", .tamper = raiseTheTide});
    EXPECT_EQ(tides.Ask(player), "refused");
}

TEST(AnalyticsJourney, TheLoadFunnelArrivesWhole) {
    Player player;
    WaitUntilDelivered(player);

    const std::vector<std::string> steps = ValuesOf(player, "load_funnel", "type");
    // Each step must arrive exactly once, in any order; only the first and last places are pinned
    // below.
    EXPECT_THAT(steps, testing::UnorderedElementsAre(
                           "start", "initial_load", "client_settings", "load_sprite_atlases", "dlasync_load_complete",
                           "error_reporting", "essential_services", "version_check", "loading_sceen_info",
                           "bugsnag_initialized", "firebase_initialized", "network_services", "engine_init_services",
                           "data_loader", "orvoaccount_authenticated", "game_backend_initialised", "assets_loaded",
                           "migrators_finished", "game_systems_initialized", "cloud_service_connected",
                           "cloud_system_connected", "server_time_synced", "pvp_connected", "fleet_connected",
                           "systems_initialized", "levelId", "finish"));
    EXPECT_EQ(steps.at(0), "start");
    EXPECT_EQ(steps.back(), "finish");
}

TEST(AnalyticsJourney, EventsOfAnOutageSurviveAQuitAndACrashAndArriveOnceEachInOrder) {
    Player player;
    WaitUntilDelivered(player);
    const auto record = [&](const char* entry) {
        GameServices::Analytics()->TrackEvent("logbook", {{"entry", entry}});
    };

    // First failure: the backend is down while two entries are recorded, a second apart, and the
    // game quits with them undelivered.
    player.Backend().SetDown(true);
    record("calm");
    player.Wait(1);
    record("squall");
    player.Quit();
    // Only checks that the entry can't be read as plain text in the buffer file; that it was kept
    // is shown by the last delivery.
    EXPECT_THAT(Files::Read(player.Folder() / "orvo_analytics_buffer"), testing::Not(testing::HasSubstr("calm")));

    player.Backend().SetDown(false);
    // Second failure: the backend is reachable again but answers analytics with 503, so the events
    // must stay queued after a refusal too.
    player.Backend().Inject({.path = "/analytics", .answer = backend::Response::Text("busy", 503)});
    player.Start();
    player.WaitUntilStarted();
    record("gale");
    player.Wait(10);
    player.Kill();
    EXPECT_THAT(ValuesOf(player, "logbook", "entry"), testing::IsEmpty());

    player.Backend().ClearFaults();
    player.Start();
    player.WaitUntilStarted();
    WaitUntilDelivered(player);
    // Entries from two earlier runs arrive in the order they were recorded, and the refused
    // attempts leave no duplicates.
    EXPECT_THAT(ValuesOf(player, "logbook", "entry"), ElementsAre("calm", "squall", "gale"));
    // The game has started three times by now, yet this event may be in the sink only once.
    EXPECT_EQ(std::ranges::count(AnalyticsSinkReader(player.Backend()).Names(), "i"), 1);
}

}  // namespace
}  // namespace brinehold
