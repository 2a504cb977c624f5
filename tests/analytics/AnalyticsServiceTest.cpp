/*
 * Checks the game's analytics service together with the GA client, the attribution partner and the
 * services that it depends on. Settings go in through Configure(), Start() builds and registers
 * the service from them, and Deliver() runs frames until the client has nothing pending. Results
 * are then read from the sink, from the partner's client or from the logged reports. A further
 * launch has to run as Relaunch(), Configure(), Start(): Relaunch() replaces compliance and db,
 * and Start() uses what has been configured by then.
 */
#include "analytics/service/AnalyticsService.h"

#include "accounts/user/UserService.h"
#include "analytics/attribution/AppsFlyerAdapter.h"
#include "analytics/attribution/AppsFlyerSceneComponent.h"
#include "analytics/client/GA.h"
#include "analytics/funnel/FunnelAnalyticsService.h"
#include "analytics/service/ImplementationEvents.h"
#include "compliance/core/MSTLCoreComplianceService.h"
#include "framework/context/ContextBuilder.h"
#include "framework/persistence/PersistencyService.h"
#include "framework/persistence/PreferencesAdapter.h"
#include "framework/services/ServiceLocator.h"
#include "platform/async/Time.h"
#include "platform/async/WorkerThread.h"
#include "platform/scene/Scene.h"
#include "support/AnalyticsSinkReader.h"
#include "support/platform/BackendTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using RunMode = ATTAttributionAdapterRunMode;

// Lets a test choose the answers about tracking consent. The status stays undetermined, so a
// decision reaches the service only when a test raises the consent event.
struct AskingCompliance : MSTLCoreComplianceService {
    bool IsAppleAppTrackingSupportedOnCurrentDevice() const override { return asks; }
    bool IsAppleAppTrackingTransparencyConsentAuthorized() const override { return authorized; }
    AppTrackingAuthorizationStatus AppleAppTrackingTransparencyUserConsentStatus() const override {
        return AppTrackingAuthorizationStatus::NotDetermined;
    }

    // When true, the partner is not started until the consent event has been raised.
    bool asks = false;
    bool authorized = false;
};

class AnalyticsServiceTest : public BackendTest {
protected:
    AnalyticsServiceTest() { Prepare(); }

    static ContextDataBuilder Configure() { return ContextBuilder::Create().BeginContext("AnalyticsService"); }

    // Registers the services that have to exist before Start(). It runs again after each restart
    // and makes new objects, so a pointer to the former compliance or db must not be kept across
    // Relaunch().
    void Prepare() {
        ContextBuilder::Create().BeginContext(MSTLCoreComplianceService::ContextName);
        compliance = MakeRef<AskingCompliance>();
        db = MakeRef<PersistencyService>(std::vector<Ref<IDataStoreAdapter>>{MakeRef<PreferencesAdapter>()});
        ServiceLocator::Instance().LoadServices({
            ServiceEntry::Of<IPersistencyService>(db),
            ServiceEntry::Of<IUserService>(MakeRef<UserService>()),
            ServiceEntry::Of<IMSTLCoreComplianceService>(compliance),
        });
    }

    void Relaunch() {
        // Written out before the restart, because Prepare() puts a new store in place of this one,
        // and the new one has to find the partner and the sent marks of the earlier launch.
        db->PersistData();
        Restart();
        Prepare();
    }

    /// What a test has configured before stays.
    void Start(Platform platform = Platform::Android) {
        // PutData() leaves a key that already has a value alone. A test that has set
        // AppsFlyerDevKey to 7 still has 7 here, not "key". Settings therefore have to be made
        // before Start().
        Configure()
            .PutData("ApplicationId", "game")
            .PutData("AttributionImplementationId", "AppsFlyer")
            .PutData("AppsFlyerDevKey", "key");
        service = MakeRef<AnalyticsService>(std::nullopt, platform);
        ServiceLocator::Instance().LoadServices({ServiceEntry::Of<IAnalyticsService>(service)});
    }

    void Deliver() {
        // The service may pass events to the client only some frames after the call that caused
        // them. Without these frames the wait below could end before such an event is pending.
        StepFrames(3);
        StepUntil([] { return !analytics::GA::HasPendingEvents(); });
    }

    // Gives the first of the three known partners that the service has, or an empty string while
    // none is running.
    std::string Partner() const {
        for (const char* id : {"AppsFlyer", "Adjust", "Mock"}) {
            if (service->GetImplementationById(id)) {
                return id;
            }
        }
        return "";
    }

    Ref<AskingCompliance> compliance;
    Ref<IPersistencyService> db;
    Ref<AnalyticsService> service;
    AnalyticsSinkReader sink{peers};
};

TEST_F(AnalyticsServiceTest, AnInstallationMovesOnlyToANewerPartnerUnlessForced) {
    struct Launch {
        const char* requested;
        bool force;
        const char* used;
    };
    // The rows are successive launches of one installation, so their order matters. Adjust gives
    // way to AppsFlyer, a request to go back is ignored, and the force flag carries it out. The
    // unknown id in the last row falls back to AppsFlyer, which replaces Adjust as the newer
    // partner.
    for (const Launch launch : {Launch{"Adjust", false, "Adjust"},
                                {"AppsFlyer", false, "AppsFlyer"},
                                {"Adjust", false, "AppsFlyer"},
                                {"Adjust", true, "Adjust"},
                                {"Unheard", false, "AppsFlyer"}}) {
        // Restarting also drops the previous row's settings. Otherwise the first requested partner
        // would stay configured for all the rows.
        Relaunch();
        Configure()
            .PutData("AttributionImplementationId", launch.requested)
            .PutData("AttributionImplementationForceToUseOlderVersion", launch.force);
        Start();
        EXPECT_EQ(Partner(), launch.used);
        // The partner in use is stored, not the requested one, because the next launch compares
        // its request with it.
        EXPECT_EQ(db->GetString("TrackingAttributionImplId"), launch.used);
    }
}

TEST_F(AnalyticsServiceTest, TheRunModeAndThePlatformDecideWhetherThePartnerRuns) {
    struct Case {
        RunMode mode;
        Platform platform;
        bool authorized;
        const char* partner;
    };
    // Off keeps the partner from running on iOS only without authorization, and does not affect
    // Android at all. RunOffline gives no partner on iOS even with authorization, and the editor
    // gets the mock.
    for (const Case row : {Case{RunMode::Normal, Platform::Ios, false, "AppsFlyer"},
                           {RunMode::Off, Platform::Ios, false, ""},
                           {RunMode::Off, Platform::Ios, true, "AppsFlyer"},
                           {RunMode::RunOffline, Platform::Ios, true, ""},
                           {RunMode::RunDisabled, Platform::EngineEditor, false, "Mock"},
                           {RunMode::Off, Platform::Android, false, "AppsFlyer"}}) {
        Relaunch();
        compliance->authorized = row.authorized;
        Configure().PutData("ATTAttributionRunMode", row.mode);
        Start(row.platform);
        EXPECT_EQ(Partner(), row.partner) << ToText(row.mode) << " on " << ToText(row.platform);
        // The service becomes ready in every row, also where no partner runs, so callers need not
        // wait for one.
        EXPECT_TRUE(service->IsReady());
    }
}

TEST_F(AnalyticsServiceTest, ThePartnerWaitsForTheAnswerAboutTracking) {
    compliance->asks = true;
    Start();
    EXPECT_EQ(Partner(), "");

    // A refusal is an answer too: the partner starts after it and its id is sent. Only the missing
    // answer held it back.
    compliance->OnAppleAppTrackingTransparencyConsentChanged.Raise(AppTrackingAuthorizationStatus::Denied);
    Deliver();
    EXPECT_EQ(sink.IdMappings().size(), 1);
}

TEST_F(AnalyticsServiceTest, AMisconfiguredServiceKeepsPayloadsButSendsNothing) {
    // A number where a string is expected makes the key invalid, and the adapter never becomes
    // ready.
    Configure().PutData("AppsFlyerDevKey", 7);
    Start();
    EXPECT_TRUE(reports.Logged("does not contain a valid AppsFlyerDevKey"));
    EXPECT_TRUE(reports.Logged("'AppsFlyer' AnalyticsAdapter is not ready"));

    // The listener fails the test if the service hands any event to an implementation.
    service->ImplementationEventDelegate.Add(this, [](const AnalyticsImplementationEvent&) { FAIL(); });
    service->TrackEvent("sail", {});
    service->PublishEvent(TrackingProviderConversionEvent("AppsFlyer", {{"campaign", "rum"}}));
    Deliver();
    // These three come from the client's own start. The "sail" event has not reached it.
    EXPECT_THAT(sink.Names(), ElementsAre("i", "l", "post_login"));
    // A published conversion is kept for later queries although the adapter cannot run. The
    // payload of an app opening is kept apart and stays empty.
    EXPECT_EQ(service->GetTrackingProviderConversionPayload("AppsFlyer")->at("campaign"), "rum");
    EXPECT_FALSE(service->GetTrackingProviderAppOpenAttributionPayload("AppsFlyer"));
}

TEST_F(AnalyticsServiceTest, ThePartnersIdAndTheConversionAreSentOncePerInstallation) {
    Start();
    Deliver();
    // Read before the relaunch, so that the mapping is compared with the id of the launch that
    // sent it.
    const std::string installId = Slot<AttributionClient>().InstallId();
    Relaunch();
    Start();
    Deliver();

    // The sink holds the records of both launches. The second adds only its login pair, so the
    // marks for the mapping and the conversion were stored.
    EXPECT_THAT(sink.Names(), ElementsAre("i", "l", "post_login", "appsflyer_id_mapping", "appsflyer_conversion_event",
                                          "l", "post_login"));
    ASSERT_EQ(sink.IdMappings().size(), 1);
    EXPECT_EQ(sink.IdMappings().at(0)["p"]["afid"], installId);
    // The partner is given the same user id that the client writes into its records, which lets
    // the two sets of data be joined.
    EXPECT_EQ(Slot<AttributionClient>().customerUserId, sink.Records().at(0)["u"].AsString());
}

TEST_F(AnalyticsServiceTest, ThePartnerHearsOfPurchasesAndListedEventsOnly) {
    Configure().PutData("AppsFlyerCustomEventTokenMap", OrderedMap<std::string, std::string>{{"listed", ""}});
    Start();
    service->TrackRevenue(499, {});
    service->TrackEvent("listed", {});
    service->TrackEvent("unlisted", {});

    const auto& sent = Slot<AttributionClient>().SentEvents();
    ASSERT_EQ(sent.size(), 2);
    // Revenue comes in as cents and goes out as a decimal text, so 499 becomes "4.99". Without a
    // currency among the parameters it is USD; isoCurrencyCode replaces that, as the EUR purchase
    // below shows.
    EXPECT_EQ(sent.at(0).values,
              (AnalyticsParameters{{"af_currency", "USD"}, {"af_revenue", "4.99"}, {"af_quantity", "1"}}));
    EXPECT_EQ(sent.at(1).name, "listed");
    const std::any purchase = service->CreateServerRevenueEvent("AppsFlyer", 5, {{"isoCurrencyCode", "EUR"}});
    // The cast throws if the adapter returns an event of another type.
    EXPECT_EQ(std::any_cast<OrvoAppsFlyerEvent>(purchase).EventValues.at("af_currency"), "EUR");
    EXPECT_FALSE(service->CreateServerRevenueEvent("", 5, {}).has_value());
}

TEST_F(AnalyticsServiceTest, PartnerCallbacksArePublishedFromAnyThreadAndBadOnesAreReported) {
    Start();
    Deliver();
    AppsFlyerSceneComponent& receiver = *Scene::FindScript<AppsFlyerSceneComponent>();
    // The callback tracks an event, and from another thread that waits for a frame, so frames have
    // to be stepped until the thread has ended.
    const WorkerThread sdk([&] { receiver.onAppOpenAttribution(R"({"link":null,"clicks":2})"); },
                           WorkerThread::Kind::Service);
    StepUntil([&] { return !sdk.IsAlive(); });
    receiver.onAppOpenAttribution("{}");
    Deliver();
    const std::vector<JsonValue> opens = sink.Payloads("appsflyer_appopenttribution");
    ASSERT_EQ(opens.size(), 2);
    // Numbers become strings in the payload, so 2 arrives as "2", while null stays null.
    EXPECT_THAT(opens.at(0).Dump(), testing::StartsWith(R"({"link":null,"clicks":"2",)"));

    // Broken JSON must not throw into the caller. It is reported with the step that had been
    // reached.
    receiver.onConversionDataSuccess("{");
    EXPECT_EQ(reports.Take("execution in step: 1"), 1);
    // Without its service the adapter reports which of its parts are missing instead of failing on
    // the null pointer.
    service->GetImplementationById("AppsFlyer")->SetService(nullptr);
    receiver.onConversionDataSuccess("{}");
    EXPECT_EQ(reports.Take("Logger=Exists TD=Exists CD=Exists AP=Exists SV=Null"), 1);
}

TEST_F(AnalyticsServiceTest, ProvidersSessionsAndStoreFailuresPassThrough) {
    Start();
    int returns = 0;
    // Added after the start, so the first session is not counted and the one pause and resume
    // gives exactly 1.
    service->OnSessionCreated.Add(this, [&] { ++returns; });
    Slot<FrameLoop>().NotifyPause(true);
    Slot<FrameLoop>().NotifyPause(false);
    EXPECT_EQ(returns, 1);

    service->AddConfigFromContext("kept", [] { return "old"; });
    // A second provider under the same key replaces the first, so the payload below has "kept"
    // once, with "new".
    service->AddConfigFromContext("kept", [] { return "new"; });
    service->AddConfigFromContext("removed", [] { return "x"; });
    service->RemoveConfigFromContext("removed");
    // A store failure becomes an analytics event of its own, with the failure's fields ahead of
    // the configured additions.
    db->OnAdapterFailed.Raise(*db, {{{"storage_key", "gold"}, {"actual_data", 3}}});
    Deliver();
    EXPECT_THAT(sink.Payloads("data_adapter_inconsistency").at(0).Dump(),
                testing::StartsWith(R"({"storage_key":"gold","actual_data":"3","kept":"new","o")"));
}

TEST_F(AnalyticsServiceTest, FunnelStepsWaitForTheServiceAndKeepTheirTimes) {
    // Steps are timed from the creation of the funnel, so it has to exist before the clock moves.
    FunnelAnalyticsService funnel;
    Time::Skip(0.5);
    funnel.TrySendAnalytic("start", "00", 0);
    // There is no analytics service yet, and this tick must keep the step for a later one.
    funnel.Tick();
    Time::Skip(1);
    Start();
    funnel.Tick();
    funnel.TrySendAnalytic("finish", "11", 14);
    Deliver();

    std::vector<std::string> steps;
    for (const JsonValue& step : sink.Payloads("load_funnel")) {
        steps.push_back(step["type"].ToString() + " " + step["timeDelta"].ToString());
    }
    // "start" keeps the 0.5 seconds at which it was recorded, though it was sent at 1.5.
    EXPECT_THAT(steps, ElementsAre("start 0.5", "finish 1.5"));
}

}  // namespace
}  // namespace brinehold
