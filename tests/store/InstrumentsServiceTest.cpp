/*
 * Loads the instruments service against test peers and checks which values reach its success
 * callbacks and when the error callback runs instead. Requests are settled one after another, so
 * the outcomes stand in the order asked.
 */
#include "store/instruments/InstrumentsService.h"

#include <gmock/gmock.h>

#include "platform/core/Strings.h"
#include "support/WebServiceTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

using InstrumentsServiceTest = WebServiceTest;

TEST_F(InstrumentsServiceTest, TellsTheAddressThePlaceAndTheTimeOrElseFails) {
    const auto service = Load<IInstrumentsService, InstrumentsService>();
    // Notes one outcome for each argument, so an address with its place adds three entries and a
    // full round of successes adds five.
    const auto noteValues = [this](const auto&... values) { (outcomes.push_back(ToText(values)), ...); };
    const auto askEverything = [&] {
        service->GetPublicIp(noteValues, Note("failed"));
        Settle();
        service->GetPublicIpAndLocation(noteValues, Note("failed"));
        Settle();
        service->GetServerTimestamp(noteValues, Note("failed"));
        return TakeOutcomes();
    };
    peers.clock.Set(DateTime::FromUnixSeconds(1700000000));
    EXPECT_THAT(askEverything(), ElementsAre("127.0.0.1", "127.0.0.1", "US", "FL", "1700000000"));

    // Three uses, one for each request of the round. An empty object lacks an address and fails
    // both lookups, yet the timestamp call succeeds with 0.
    peers.Inject({.path = "/", .times = 3, .answer = backend::Response::Json("{}")});
    EXPECT_THAT(askEverything(), ElementsAre("failed", "failed", "0"));
    // A body of JSON null reads as no answer at all.
    peers.Inject({.path = "/", .times = 3, .answer = backend::Response::Json("null")});
    EXPECT_THAT(askEverything(), ElementsAre("failed", "failed", "failed"));
    peers.SetDown(true);
    EXPECT_THAT(askEverything(), ElementsAre("failed", "failed", "failed"));
}

TEST_F(InstrumentsServiceTest, BelievesAPlaceOnlyWhenItsSignatureHolds) {
    const auto service = Load<IInstrumentsService, InstrumentsService>();
    const auto noteValues = [this](const auto&... values) { (outcomes.push_back(ToText(values)), ...); };
    const auto moveToCalifornia = [](backend::Response& answer) {
        answer.body = Strings::Replace(answer.body, "\"FL\"", "\"CA\"");
    };
    // Changes the place after the answer was made, so its signature no longer fits. The call that
    // hands out the place must fail, while the one that gives just the address still succeeds.
    peers.Inject({.path = "/location/", .times = 2, .tamper = moveToCalifornia});
    service->GetPublicIpAndLocation(noteValues, Note("failed"));
    Settle();
    service->GetPublicIp(noteValues, Note("failed"));
    Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("failed", "127.0.0.1"));
}

}  // namespace
}  // namespace brinehold
