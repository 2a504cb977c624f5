/*
 * Drives the analytics client through a simulated clock and frame loop and checks what reaches the
 * test back end. A tracked event stays pending in the client until stepped frames have uploaded it
 * to /analytics; tests read it back as raw request bodies from peers or as parsed records from
 * sink. A test that looks at uploads therefore calls Start() first and Deliver() before reading.
 * Restart() followed by Start() plays a second launch on the data that the first one stored. The
 * status line parser and the once-only events are tested without starting the client.
 */
#include "analytics/client/GA.h"
#include "analytics/client/GAConfig.h"
#include "analytics/client/GAnalytics.h"
#include "analytics/client/HttpAdapter.h"
#include "analytics/client/OnceOnlyEvents.h"
#include "framework/persistence/PersistencyService.h"
#include "framework/persistence/PreferencesAdapter.h"
#include "framework/services/ServiceLocator.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/async/WorkerThread.h"
#include "platform/device/Device.h"
#include "support/AnalyticsSinkReader.h"
#include "support/platform/BackendTest.h"

namespace brinehold::analytics {
namespace {

using testing::ElementsAre;

class AnalyticsClientTest : public BackendTest {
protected:
    void Start() {
        // The clock is fixed before Init(), because the install and login records carry the time
        // of the start. Every launch begins at 1000000 again, even after Restart().
        Time::SetWallClock(DateTime::FromUnixSeconds(1'000'000));
        config = MakeRef<GAConfig>();
        config->SetApplicationId("game").SetUserId("anne").SetApplicationVersion("1.2").SetIDFV("vendor");
        config->SetBufferType(BufferType::AsyncThreadOptimized);
        GA::Init(config);
    }

    void Deliver() {
        // Uploads advance only while frames are stepped, so a plain wait would not end.
        StepUntil([] { return !GA::HasPendingEvents(); });
    }

    // The time has to pass between the two notifications, since the client judges an absence by
    // the gap from pause to resume.
    static void Away(double seconds) {
        Slot<FrameLoop>().NotifyPause(true);
        Time::Skip(seconds);
        Slot<FrameLoop>().NotifyPause(false);
    }

    // Kept after Init() because the client goes on reading it: payload additions and an
    // advertising id set later still take effect.
    Ref<GAConfig> config;
    AnalyticsSinkReader sink{peers};
};

TEST_F(AnalyticsClientTest, RecordsHaveTheFormThatTheBackEndReads) {
    // The install record describes the device and is made during Start(), so these facts have to
    // be in place before it.
    Device::Facts().model = "Sloop";
    Device::Facts().operatingSystem = "Wind";
    Start();
    Time::Skip(5);
    // The event's own "level" of 5 wins over the addition of the same name, while "abc" is added.
    config->AddToPayload("level", [] { return "ignored"; }).AddToPayload("abc", [] { return "é"; });
    GA::TrackEvent("level_up", {{"level", "5"}, {"none", std::nullopt}});
    // The level_up record has not been delivered yet but still carries "abc", so additions are
    // evaluated when an event is tracked, not when it is uploaded.
    config->PayloadAdditions.clear();
    GA::TrackRevenue(499);
    Deliver();

    const std::vector<backend::Request> uploads = peers.Requests("/analytics");
    // In order: install, login, post_login, level_up and revenue.
    ASSERT_EQ(uploads.size(), 5);
    const std::string start = R"({"t":1000000,"u":"anne","a":"game",)";
    // The time zone is that of the machine that runs the test, so only its shape is matched, with
    // an optional minus sign.
    EXPECT_THAT(uploads.at(0).body,
                testing::MatchesRegex(R"(.*"e":"i".*"idfa_gaid":null,"idfv":"vendor","device":"Sloop","os":"Wind",)"
                                      R"("app_version":"1.2","tz":"-?..:..:00"\},"p":null\})"));
    EXPECT_EQ(uploads.at(1).body,
              start + R"("e":"l","s":{"i":"1","st":"0"},"d":{"app_version":"1.2","sdk_version":"4.3.1"},"p":null})");
    EXPECT_EQ(sink.Payloads("post_login").at(0).Dump(),
              R"({"idfa":null,"idfv":"vendor","platform":"android","app_version":"1.2","sdk_version":"4.3.1",)"
              R"("v":"1","o":"1","t":"1000000"})");
    // Five seconds after the start both times read 1000005 and the session time "st" is 5. A
    // parameter without a value is sent as null, not left out.
    EXPECT_EQ(uploads.at(3).body, R"({"t":1000005,"u":"anne","a":"game","e":"c","s":{"i":"1","st":"5"},)"
                                  R"("d":{"ev":"level_up","app_version":"1.2"},)"
                                  R"("p":{"level":"5","none":null,"abc":"é","o":"1","t":"1000005"}})");
    EXPECT_THAT(uploads.at(4).body, testing::HasSubstr(R"("d":{"amount":"499","app_version":"1.2"})"));
    EXPECT_EQ(GA::CreateServerRevenueEvent(1)->e, "s");
    // The client adds "t" to the payload itself, so an event may not bring a parameter of that
    // name.
    EXPECT_THROW(GA::TrackEvent("reserved", {{"t", "1"}}), ArgumentError);
}

TEST_F(AnalyticsClientTest, InstallIsSentOnceAndLoginAtEveryStartAndNewSession) {
    Start();
    std::string heard;
    GA::Sessions()->OnSessionEnding.Add(this, [&] { heard += "ending "; });
    GA::Sessions()->OnSessionEnded.Add(this, [&] { heard += "ended "; });
    GA::Sessions()->OnSessionCreated.Add(this, [&] { heard += "created "; });
    // 100 seconds raise all three session events but keep the session, so no login follows. The
    // 400 seconds further down start a new session and add "l" and "post_login".
    Away(100);
    EXPECT_EQ(heard, "ending ended created ");
    GA::TrackEvent("back");
    Away(400);
    Deliver();
    Slot<FrameLoop>().NotifyQuit();
    // Quitting ends the client for good, and tracking then throws. After DestroyAnalyticsData() an
    // event is dropped without an error instead.
    EXPECT_THROW(GA::TrackEvent("too_late"), InvalidOperationError);

    Restart();
    Start();
    Deliver();
    EXPECT_THAT(sink.Names(), ElementsAre("i", "l", "post_login", "back", "l", "post_login", "l", "post_login"));
}

TEST_F(AnalyticsClientTest, AListenerThatFailsAtTheEndLosesNoEvent) {
    Start();
    GA::Sessions()->OnSessionEnding.Add(Owner::OfApplication(), [] {
        // Tracked while the client is already shutting down, just before the listener throws. The
        // event must still be stored, as it can only be uploaded by the next launch.
        GA::TrackEvent("farewell");
        throw Error("overboard");
    });
    Slot<FrameLoop>().NotifyQuit();
    EXPECT_EQ(reports.Take("overboard"), 1);

    Restart();
    Start();
    Deliver();
    EXPECT_THAT(sink.Names(), ElementsAre("i", "l", "post_login", "farewell", "l", "post_login"));
}

TEST_F(AnalyticsClientTest, OnlyTheExactAnswerOkCounts) {
    // Wrong case, a trailing line break and a status of 500 with the right body: each is refused
    // once, and the record has to be sent again.
    for (const backend::Response& answer :
         {backend::Response::Text("OK"), backend::Response::Text("ok\n"), backend::Response::Text("ok", 500)}) {
        peers.Inject({.path = "/analytics", .times = 1, .answer = answer});
    }
    Start();
    StepUntil([&] {
        // New events keep coming while uploads fail, until the third refusal has been logged.
        GA::TrackEvent("again");
        return reports.Logged("Code: 500");
    });
    Deliver();

    const std::vector<std::string> names = sink.Names();
    // The three refused requests are the only ones beyond the records that arrived, so nothing was
    // lost or doubled.
    EXPECT_EQ(peers.Requests("/analytics").size(), names.size() + 3);
    EXPECT_EQ(names.at(0), "i");
    // "o" is "1" on the first event of a name, as for level_up above, and "0" on this repeat.
    EXPECT_EQ(sink.Payloads("again").back()["o"], "0");
}

TEST(AnalyticsUploadTest, TheCodeIsTheThreeDigitsThatFollowTheProtocol) {
    // The version needs a major and a minor number, and exactly one space must follow it. Three
    // digits are then taken and the rest ignored, so 2001 gives 200. Anything else gives 0,
    // including "+50", which a lenient number parser would accept.
    const std::vector<std::pair<std::string, int>> cases{
        {"HTTP/1.1 500 Internal Server Error", 500},
        {"HTTP/2.0 404", 404},
        {"HTTP/10.12 2001", 200},
        {"", 0},
        {"HTTP/1.1 50 Short", 0},
        {"HTTP/1.1 +50", 0},
        {"HTTP/1 200", 0},
        {"http/1.1 200", 0},
        {"HTTP/1.1  200", 0},
    };
    for (const auto& [statusLine, code] : cases) {
        EXPECT_EQ(HttpAdapter::GetStatusCode({.statusLine = statusLine}), code) << statusLine;
    }
}

TEST_F(AnalyticsClientTest, AnotherThreadWaitsForTheFrameThatTracksItsEvent) {
    Start();
    const WorkerThread caller([] { GA::TrackEvent("from_afar"); }, WorkerThread::Kind::Service);
    // The worker is blocked in TrackEvent() until a frame runs here. Waiting for it without
    // stepping frames would hang.
    StepUntil([&] { return !caller.IsAlive(); });
    Deliver();
    EXPECT_EQ(sink.Names().back(), "from_afar");
}

TEST_F(AnalyticsClientTest, OnlyAChangedAdvertisingIdIsReported) {
    Start();
    // With no earlier id to compare with, this call reports nothing. Of the three ids below only
    // "new" counts as a change, which makes one post_login beyond that of the start.
    GA::ProcessNewIDFA("none was stored");
    config->SetIDFA("old");
    for (const char* id : {"", "old", "new"}) {
        GA::ProcessNewIDFA(id);
    }
    Deliver();
    ASSERT_EQ(sink.Payloads("post_login").size(), 2);
    EXPECT_EQ(sink.Payloads("post_login").at(1)["idfa"], "new");
}

TEST_F(AnalyticsClientTest, NothingIsKeptBeforeAValidStartOrAfterDeletion) {
    // A configuration without its ids is rejected, which leaves GA without a configuration and
    // lets the valid Start() below succeed.
    GA::Init(MakeRef<GAConfig>());
    GA::TrackEvent("too_early");
    EXPECT_FALSE(GA::Config());

    Start();
    GA::DestroyAnalyticsData();
    GA::TrackEvent("too_late");
    // Neither a long absence nor quitting may write the deleted files again, so the folder is
    // checked after both.
    Away(400);
    Slot<FrameLoop>().NotifyQuit();
    EXPECT_FALSE(GA::HasPendingEvents() || GA::CreateServerRevenueEvent(1));
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) {
        EXPECT_THAT(file.path().filename().string(), testing::Not(testing::StartsWith("orvo_analytics")));
    }
}

TEST_F(AnalyticsClientTest, EachRevokeDateAllowsAOnceOnlyEventOnceMore) {
    const auto db = MakeRef<PersistencyService>(std::vector<Ref<IDataStoreAdapter>>{MakeRef<PreferencesAdapter>()});
    ServiceLocator::Instance().LoadServices({ServiceEntry::Of<IPersistencyService>(db)});
    Time::SetWallClock(DateTime::FromUnixSeconds(1000));
    OnceOnlyEvents events(db, Logger::Global());
    events.MarkSent("Attribution");
    EXPECT_TRUE(db->GetBool("AttributionSent"));

    // At 1000 the date of 2000 still lies ahead, so the mark holds. At exactly 2000 it is revoked.
    // Marking again stores 2000 as the date already used, so the same date cannot revoke the event
    // twice.
    events.revokeEventPersistencyDict.Add("Attribution", DateTime::FromUnixSeconds(2000));
    EXPECT_TRUE(events.WasSent("Attribution"));
    Time::Skip(1000);
    EXPECT_FALSE(events.WasSent("Attribution"));
    events.MarkSent("Attribution");
    EXPECT_TRUE(events.WasSent("Attribution"));
    EXPECT_EQ(db->GetLong("AttributionSent_RevokeDate"), 2000);
}

}  // namespace
}  // namespace brinehold::analytics
