/*
 * Drives the A/B test boot flow against a local backend. A test publishes a definition or sets a
 * fixed answer, starts the service and compares the ordered list of what happened. The service's
 * events and the test implementation write into one shared outcomes list, so an expectation also
 * fixes their order, such as "applied" before "joined". RunFlow performs a start, and StartAfter
 * performs a later one with a moved clock after Relaunch, with the stored state carried over.
 */
#include "accounts/abtests/ABTestService.h"

#include <gmock/gmock.h>

#include "accounts/abtests/ABTestInstanceData.h"
#include "accounts/abtests/ABTestServiceContextDef.h"
#include "accounts/abtests/AbstractABTest.h"
#include "accounts/abtests/MockABTest.h"
#include "backend/accounts/ABTestPeer.h"
#include "framework/logging/Logger.h"
#include "platform/async/Time.h"
#include "support/WebServiceTest.h"

namespace brinehold {
namespace {

using backend::ABTestPeer;
using testing::ElementsAre;

// The slug must equal the one in Publish's default definition, or the service rejects the test for
// want of an implementation. It writes through a reference to the fixture's list and so must not
// outlive the fixture.
struct NotingTest : AbstractABTest {
    explicit NotingTest(std::vector<std::string>& outcomes) : AbstractABTest("slug"), outcomes(outcomes) {}

    void RegisterSuccessHandler(const Ref<ABTestInstanceData>&) override { outcomes.push_back("applied"); }
    void ExitTestHandler(const std::string&, const std::string&) override { outcomes.push_back("reversed"); }

    std::vector<std::string>& outcomes;
};

class ABTestServiceTest : public WebServiceTest {
protected:
    static constexpr int ThrottleSeconds = 43200;

    static ContextDataBuilder Configure() { return ContextBuilder::Create().BeginContext("ctx/abservice"); }

    void Publish(const std::string& key, const char* definition = R"({"slug": "slug", "variants": {"b": {}}})") {
        With<ABTestPeer>([&](ABTestPeer& peer) { peer.Publish(key, JsonValue::Parse(definition)); });
    }

    // The handlers are added before Load, because loading sets the flow going and earlier events
    // would go unnoted. TakeOutcomes empties the list, so the next start is judged by its own
    // entries.
    std::vector<std::string> RunFlow() {
        Time::SetWallClock(now);
        Configure().PutData("testimplementations", std::vector<Ref<IABTest>>{implementation});
        service = MakeRef<ABTestService>();
        service->OnRegisterTestSuccess.Add(this, Note("joined"));
        service->OnRegisterTestFail.Add(
            this, [this](const ABTestErrorArgs& error) { outcomes.push_back(error.ErrorMessage); });
        service->OnExitTest.Add(this, Note("left"));
        service->OnBootFlowCompleted.Add(this, Note("done"));
        Load<IABTestService>(service);
        return TakeOutcomes();
    }

    // The seconds add up over calls: StartAfter(43198) followed by StartAfter(2) puts the clock
    // 43200 seconds after the first start.
    std::vector<std::string> StartAfter(int seconds) {
        now = now.AddSeconds(seconds);
        Relaunch();
        return RunFlow();
    }

    DateTime now{2025, 6, 2, 12, 0, 0, DateTimeKind::Utc};
    Ref<IABTest> implementation = MakeRef<NotingTest>(outcomes);
    Ref<ABTestService> service;
};

TEST_F(ABTestServiceTest, APlayerJoinsStaysAndIsReleased) {
    Publish("a/../b?c");
    EXPECT_THAT(RunFlow(), ElementsAre("applied", "joined", "done"));
    EXPECT_EQ(LastBody("/ab/v2/register")["type"], "NEW_USER");

    // Completion alone does not release the player: the next start reports just "done" and variant
    // b stays. Release comes once another test has been published as well, and that same start
    // does not yet join the new one.
    With<ABTestPeer>([](ABTestPeer& peer) { peer.status = "COMPLETED"; });
    EXPECT_THAT(StartAfter(1), ElementsAre("done"));
    EXPECT_EQ(service->GetRegisteredTest()->variantKey, "b");

    Publish("next");
    EXPECT_THAT(StartAfter(1), ElementsAre("reversed", "left", "done"));
    EXPECT_FALSE(service->IsInABTest());
    // Leaving stores the JSON text null, not an empty string.
    EXPECT_EQ(db->GetString("sttg/abservice/abconfig"), "null");
    EXPECT_EQ(JsonValue::Parse(db->GetString("sttg/abservice/abtest_history")).Items().at(0)["testKey"], "a/../b?c");
}

TEST_F(ABTestServiceTest, TheTryOutTestOnlyLogsTheJoiningAndTheLeaving) {
    // Its logger, and the level it is heard at, belong to the running application.
    const auto tryOut = [&] {
        Logger::Factory::Create("Orvanto.Framework.Services.MockABTest")->SetLevel(LogLevel::Debug);
        // This implementation does not write to outcomes, so "applied" and "reversed" are absent
        // below and the log lines show that it was called.
        implementation = MakeRef<MockABTest>();
        return RunFlow();
    };
    Publish("try", R"({"slug": "mock_test_impl_key", "variants": {"b": {}}})");
    EXPECT_THAT(tryOut(), ElementsAre("joined", "done"));
    EXPECT_TRUE(reports.Logged("AB TEST REGISTERED [key try, slug: mock_test_impl_key]"));

    With<ABTestPeer>([](ABTestPeer& peer) { peer.status = "COMPLETED"; });
    Publish("next");
    Relaunch();
    EXPECT_THAT(tryOut(), ElementsAre("left", "done"));
    EXPECT_TRUE(reports.Logged("AB TEST LEFT [key try, slug: mock_test_impl_key]"));
}

TEST_F(ABTestServiceTest, EvenAFailedRegisterCallIsThrottled) {
    Answer("/ab", R"({"errorMessage": "busy"})", 503);
    EXPECT_THAT(RunFlow(), ElementsAre("busy", "done"));
    // The failed call at second 0 opens the window. At 43198 no request is made; 2 seconds later
    // the 43200 are reached and the second request goes out, hence the total of 2.
    EXPECT_THAT(StartAfter(ThrottleSeconds - 2), ElementsAre("done"));
    EXPECT_THAT(StartAfter(2), ElementsAre("INVALID_JSON", "done"));
    EXPECT_EQ(peers.Requests("/ab").size(), 2u);
}

TEST_F(ABTestServiceTest, AnUnusableTestIsRejectedWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"NO_CLIENT_TEST_INSTANCE_IMPL", R"({"slug": "unknown", "variants": {"b": {}}})"},
        {"INVALID_VARIANT", R"({"slug": "slug", "variants": {"b": null}})"},
    };
    for (const auto& [reason, definition] : cases) {
        Publish(reason, definition);
        // A whole window passes before each start, or the register call of the second case would
        // be held back by the first. The reason doubles as the key, which gives each case a test
        // of its own.
        EXPECT_THAT(StartAfter(ThrottleSeconds), ElementsAre(reason, "done"));
        EXPECT_EQ(LastBody("/ab/v2/test")["reason"], reason);
        EXPECT_FALSE(service->IsInABTest());
    }
}

TEST_F(ABTestServiceTest, AnUnacknowledgedAcceptanceIsRepeatedAtTheNextStart) {
    Publish("t");
    Answer("/ab/v2/test", "", 503);
    // Without the server's acknowledgement the variant is neither applied nor announced. The
    // pending acceptance survives the relaunch and is sent again one second later, well inside the
    // throttle window.
    EXPECT_THAT(RunFlow(), ElementsAre("done"));
    EXPECT_THAT(StartAfter(1), ElementsAre("applied", "joined", "done"));
}

TEST_F(ABTestServiceTest, ATestThatTheServerAcceptedItselfIsNotApplied) {
    // With the status already ACCEPTED the service raises its success event but skips
    // RegisterSuccessHandler, so "applied" is missing.
    Answer("/ab", R"({"testKey": "t", "testSlug": "slug", "variantData": {}, "testInstanceStatus": "ACCEPTED"})");
    EXPECT_THAT(RunFlow(), ElementsAre("joined", "done"));
}

TEST_F(ABTestServiceTest, AForcedExitHoldsUntilTheServerHasHeardOfIt) {
    Publish("t");
    RunFlow();
    Answer("/ab/v2/test", "", 503);
    service->ForceToExitCurrentTest();
    // Forcing the exit runs neither the exit handler nor OnExitTest, even though the notification
    // fails.
    EXPECT_THAT(TakeOutcomes(), ElementsAre());
    EXPECT_EQ(analytics->events.at("abtest_forced_exit").at(0).at("test_key"), "t");

    // Once the window is over, the same test is refused through the failure event. The key leaves
    // the stored list when the server has been told, so the list is then empty.
    EXPECT_THAT(StartAfter(ThrottleSeconds), ElementsAre("CLIENT_FORCED_TO_REJECT", "done"));
    EXPECT_EQ(JsonValue::Parse(db->GetString("sttg/abservice/config"))["forcedExitButNotNotifiedTestKeyList"].Size(),
              0u);
}

TEST_F(ABTestServiceTest, TheContextCanDisableTheFlowAndIsChecked) {
    // RunFlow opens the same context again to add the implementations, so this relies on
    // BeginContext keeping values put there earlier.
    Configure().PutData("forcedisable", true);
    EXPECT_THAT(RunFlow(), ElementsAre("done"));
    EXPECT_EQ(peers.Requests("/ab").size(), 0u);

    Configure().PutData("registertestcalltimelimit", 1.5f);
    std::string reason;
    EXPECT_FALSE(ABTestServiceContextDef().Validate(reason));
    EXPECT_EQ(reason, "Problem on context parameters : [ctx/abservice]: Invalid:registertestcalltimelimit,");
}

}  // namespace
}  // namespace brinehold
