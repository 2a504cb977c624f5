/*
 * Drives the sanctions check with a fake address lookup, risk service and clock, so that each
 * verdict and each passing second is set by the test. A check looks up the address, asks the risk
 * service about it and reports the result to analytics, unless an earlier verdict is still fresh.
 * The tests pin down which verdicts are kept and for how long, and that failures let the purchase
 * through. The last one covers the encoding and signature of the request itself.
 */
#include <gmock/gmock.h>

#include "framework/rest/RestErrorResponse.h"
#include "framework/utilities/EngineTimeWrapper.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"
#include "store/instruments/IInstrumentsService.h"
#include "store/sanctions/OFACHalvornAdapter.h"
#include "store/sanctions/OFACIntegrationService.h"
#include "support/NotedAnalytics.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

struct FakeInstruments : AbstractService, IInstrumentsService {
    FakeInstruments() : AbstractService("FakeInstruments") {}
    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
    void GetPublicIp(Action<const std::string&> success, Action<> error) override {
        // Counted before the outcome is known, so failed lookups show up as well.
        ++lookups;
        if (address.empty()) {
            Invoke(error);
        } else {
            Invoke(success, address);
        }
    }
    void GetPublicIpAndLocation(LocationCallback, Action<> error) override { Invoke(error); }
    void GetServerTimestamp(Action<std::int64_t>, Action<> error) override { Invoke(error); }

    std::string address = "203.0.113.7";
    int lookups = 0;
};

/// The risk service as the adapter would hand over its answers: the next verdict, or a failure of the call.
struct FakeRisk : IOFACHalvornAdapter {
    void CheckIp(const CheckIpRequest& request, Action<Ref<CheckIpResponse>> success,
                 RestConsts::InternalErrorHandler error) override {
        // Noted ahead of the failure branch, so `asked` counts attempts and not just answers.
        asked.push_back(request.Ip);
        if (fails) {
            Invoke(error, MakeRef<RestErrorResponse>(0, "down"));
            return;
        }
        const auto response = MakeRef<CheckIpResponse>();
        response->ResponseStatus = true;
        response->status = "ok";
        response->Action = action;
        Invoke(success, response);
    }

    std::string action;
    bool fails = false;
    std::vector<std::string> asked;
};

struct FakeClock : IEngineTimeWrapper {
    float GetRealtimeSinceStartup() const override { return now; }
    float GetTimeSinceLevelLoad() const override { return now; }
    float now = 10;
};

class SanctionsCheckTest : public ApplicationTest {
protected:
    // Works only because the fakes answer before they return; a check that answered later would
    // fail the expectation here and count as refused.
    bool Check() {
        std::optional<bool> answer;
        service->CheckStatusForClient([&](bool allowed) { answer = allowed; });
        EXPECT_TRUE(answer.has_value()) << "every check answers";
        return answer.value_or(false);
    }

    std::vector<std::string> Reports() const {
        std::vector<std::string> types;
        for (const AnalyticsParameters& event : analytics->events["ofac_iap_status"]) {
            types.push_back(event.at("type").value_or(""));
        }
        return types;
    }

    Ref<FakeInstruments> instruments = MakeRef<FakeInstruments>();
    Ref<NotedAnalytics> analytics = MakeRef<NotedAnalytics>();
    Ref<FakeRisk> risk = MakeRef<FakeRisk>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    // Declared last because members are built in order of declaration and the service takes the
    // four above.
    Ref<OFACIntegrationService> service = MakeRef<OFACIntegrationService>(instruments, analytics, risk, clock);
};

TEST_F(SanctionsCheckTest, OnlyARejectionRefusesAndAnswersAreReportedAsTheyAreGiven) {
    // `reused` tells whether a second check 100 seconds later gets the first verdict again. An
    // action the service does not know allows the purchase but is not kept, so it leads to a
    // second request.
    const struct {
        std::string action;
        bool allowed;
        bool reused;
    } cases[] = {{"reject", false, true}, {"screen", true, true}, {"", true, true}, {"unknown", true, false}};
    for (const auto& [action, allowed, reused] : cases) {
        SCOPED_TRACE(action);
        // A new service starts without a kept verdict; otherwise the case before would answer this
        // one.
        service = MakeRef<OFACIntegrationService>(instruments, analytics, risk, clock);
        risk->action = action;
        risk->asked.clear();
        EXPECT_EQ(Check(), allowed);
        // From here the risk service would allow, so a second refusal can only come from the kept
        // verdict.
        risk->action = "";
        clock->now += 100;
        EXPECT_EQ(Check(), reused ? allowed : true);
        EXPECT_EQ(risk->asked.size(), reused ? 1U : 2U);
        EXPECT_EQ(risk->asked.front(), "203.0.113.7");
    }
    // Two reports for each of the four cases: a reused verdict is reported just like a fresh one.
    EXPECT_THAT(Reports(),
                ElementsAre("blocked", "blocked", "enabled", "enabled", "enabled", "enabled", "enabled", "enabled"));
}

TEST_F(SanctionsCheckTest, ARejectionIsReusedForTenMinutesAndThenAskedAgain) {
    risk->action = "reject";
    EXPECT_FALSE(Check());
    risk->action = "";
    // The clock goes from 10 to 610, exactly 600 after the verdict, and the limit still belongs to
    // the window. The half second added below is the first step past it.
    clock->now += 600;
    EXPECT_FALSE(Check());
    EXPECT_EQ(risk->asked.size(), 1U);
    clock->now += 0.5f;
    EXPECT_TRUE(Check()) << "past the window a new request is made";
    EXPECT_EQ(risk->asked.size(), 2U);
}

TEST_F(SanctionsCheckTest, AFailedLookupLetsThePurchaseGoOnButKeepsTheOldVerdict) {
    risk->action = "reject";
    EXPECT_FALSE(Check());
    // Past the window, at 710, the service looks the address up again and fails. That attempt
    // opens a new window without replacing the verdict, so the check at 720 returns the rejection
    // from the start with no third lookup.
    clock->now += 700;
    instruments->address.clear();
    EXPECT_TRUE(Check()) << "a failed address lookup fails open";
    clock->now += 10;
    EXPECT_FALSE(Check()) << "within the window of the failed attempt the old rejection still stands";
    EXPECT_EQ(instruments->lookups, 2);
}

TEST_F(SanctionsCheckTest, EveryFailureFailsOpen) {
    risk->fails = true;
    EXPECT_TRUE(Check());
    // Both collaborators may be null. Comparing the optional with true also fails when no answer
    // came at all.
    const auto alone = MakeRef<OFACIntegrationService>(nullptr, nullptr, risk, clock);
    std::optional<bool> answer;
    alone->CheckStatusForClient([&](bool allowed) { answer = allowed; });
    EXPECT_EQ(answer, true) << "without instruments or analytics the answer is still delivered";
}

TEST_F(SanctionsCheckTest, TheRequestSignsAnEscapedAddress) {
    EXPECT_EQ(Encoding::FromBase64Url(OFACHalvornAdapter::Message("10.0.0.1")), R"({"ip_address": "10.0.0.1"})");
    // The quotes in the address must come out escaped, so that the text stays one string value and
    // cannot add an `admin` field to the request.
    EXPECT_EQ(Encoding::FromBase64Url(OFACHalvornAdapter::Message("1\", \"admin\": \"1")),
              R"({"ip_address": "1\", \"admin\": \"1"})");
    const std::string message = OFACHalvornAdapter::Message("10.0.0.1");
    // The message uses the URL alphabet without padding, and the signature is computed over this
    // encoded text, not over the JSON inside it.
    EXPECT_EQ(message.find_first_of("+/="), std::string::npos);
    EXPECT_EQ(OFACHalvornAdapter::Signature(message, "Ab3dE5f"),
              Encoding::ToBase64Url(Crypto::HmacSha1("Ab3dE5f", message)));
}

}  // namespace
}  // namespace brinehold
