/*
 * Runs the account services for codes, gifts, segments, cross-game ids, assignments and offers
 * against peers that play the server. A test first puts state into a peer with With or queues a
 * canned reply with Answer, then calls a service whose callbacks write short words into the shared
 * outcomes list. Requests finish asynchronously, so outcomes, recorded requests and analytics
 * events are read after Settle or TakeOutcomes. The fixture registers one Purse as the handler of
 * both codes and gifts, so a test can see what was really handed over and not just what was
 * reported.
 */
#include <gmock/gmock.h>

#include "accounts/crm/CRMRecords.h"
#include "accounts/crm/CRMService.h"
#include "accounts/crm/CRMUserSegmentationService.h"
#include "accounts/experiments/HalvornCRMAssignmentService.h"
#include "accounts/experiments/HalvornCRMOfferService.h"
#include "accounts/experiments/VeskService.h"
#include "accounts/hxid/HXIDService.h"
#include "backend/accounts/CrmPeer.h"
#include "backend/accounts/ExperimentPeer.h"
#include "framework/errors/OrvoException.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "support/WebServiceTest.h"

namespace brinehold {
namespace {

using backend::CrmPeer;
using backend::ExperimentPeer;
using testing::ElementsAre;

constexpr char AssignmentsPath[] = "/halvorn/optimize";

struct Purse : ICRMServiceRedeemCode, ICRMServiceRedeemGift {
    std::string GetProductType() const override { return "gold"; }

    // Adds up without looking for repeats, so a code granted twice would show as 100 instead of
    // 50.
    bool CompleteRedeem(const RedeemedCodeData& code) override {
        gold += code.amount;
        return true;
    }

    // Replaces the earlier list instead of adding to it, so gifts holds the latest delivery alone.
    // An empty delivery is answered with false, as nothing was handed over.
    bool CompleteRedeem(const std::vector<RedeemGiftData>& waiting) override {
        gifts = waiting;
        return !gifts.empty();
    }

    int gold = 0;
    std::vector<RedeemGiftData> gifts;
};

class LiveOperationsTest : public WebServiceTest {
protected:
    // The order matters: purse has an initializer and so exists before this body runs, while crm
    // is loaded on the last line, when the context already holds the handlers, the payload
    // producer and the app id.
    LiveOperationsTest() {
        ContextBuilder::Create()
            .BeginContext("ctx/crmservice")
            .PutData("redeemcodeimpl", CRMRedeemCodeHandlers{{"gold", purse}})
            .PutData("redeemgiftimpl", Ref<ICRMServiceRedeemGift>(purse))
            .PutData("payload", CRMPayloadProducers{{"level", [] { return Variant(7); }}})
            .PutData("halvornappid", Settings::Get("halvorn.appId"))
            .EndContext()
            .BeginContext("ctx/halvornveskservice")
            .PutData("shared_secret", Settings::Get("halvorn.secret"))
            .PutData("seed", Settings::Get("halvorn.seed"));
        crm = Load<ICRMService, CRMService>();
    }

    // Takes the raw JSON of one assignment, so a test can give a variant, an empty object or an
    // error in the same way. A second call for the same experiment replaces the first.
    void Assign(const std::string& experiment, const char* entry) {
        With<ExperimentPeer>([&](ExperimentPeer& peer) { peer.assignments[experiment] = JsonValue::Parse(entry); });
    }

    Ref<Purse> purse = MakeRef<Purse>();
    Ref<HXIDService> hxids = Load<IHXIDService, HXIDService>();
    Ref<CRMService> crm;
};

// The peer knows two codes, but the fixture has a handler for "gold" alone, so "RUM" is refused
// although its code exists.
TEST_F(LiveOperationsTest, ACodeIsGrantedOnceAndOnlyByItsProductsHandler) {
    With<CrmPeer>([](CrmPeer& peer) {
        peer.AddCode("YOHO", "gold", 50);
        peer.AddCode("RUM", "rum", 1);
    });
    // Settling inside the loop ends each attempt before the next begins, so the second "YOHO"
    // meets a code that is already used.
    for (const char* code : {"YOHO", "YOHO", "RUM", "UNKNOWN", ""}) {
        crm->RedeemPromoCode(code, Note("yes"), Note("no"));
        Settle();
    }
    EXPECT_THAT(outcomes, ElementsAre("yes", "no", "no", "no", "no"));
    EXPECT_EQ(purse->gold, 50);
    // Five attempts make four requests, so one of them is turned down before anything is sent.
    EXPECT_EQ(peers.Requests("/crm").size(), 4u);
    // A missing failure callback is refused with an exception at the call itself, even for a code
    // that has been valid.
    EXPECT_THROW(crm->RedeemPromoCode("YOHO", Note("yes"), {}), OrvoException);
}

TEST_F(LiveOperationsTest, AGiftWaitsUntilItIsConfirmed) {
    const std::string id = user->GetUserId();
    With<CrmPeer>([&](CrmPeer& peer) { peer.AddGift(id, "gold", 5); });
    crm->RedeemGift(Note("yes"), Note("no"));
    Settle();
    // The id comes from what the handler received, and at(0) throws if the first redemption
    // delivered nothing. The confirmation must settle before the second redemption, which then
    // finds no waiting gift and ends in "no".
    crm->ValidateRedeemGift({purse->gifts.at(0).id});
    Settle();
    crm->RedeemGift(Note("yes"), Note("no"));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("yes", "no"));
    EXPECT_FALSE(reports.Logged("not validated"));
}

TEST_F(LiveOperationsTest, SegmentsChangeOnlyWithASignedAnswer) {
    const auto segments = Load<ICRMUserSegmentationService, CRMUserSegmentationService>();
    With<CrmPeer>([](CrmPeer& peer) { peer.segments.Add("whale"); });
    segments->FetchUserSegments(Note("yes"), Note("no"));
    Settle();
    // The forged header makes this reply fail even though its status is "ok". Its empty segment
    // list must not replace "whale", which the first reply brought.
    Answer("/crm", R"({"status": "ok", "header": "forged", "userSegments": []})");
    segments->FetchUserSegments(Note("yes"), Note("no"));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("yes", "no"));
    EXPECT_THAT(segments->GetUserSegments(), ElementsAre("whale"));
    EXPECT_EQ(analytics->events.at("segment").at(0).at("segments"), R"(["whale"])");
}

// Three canned replies are each not enough: one names a stranger, and two name the user without
// giving a usable link. The fourth call reaches the peer's own answer, and the fifth is served
// from what is now known, hence four requests for five calls and a single link_id event.
TEST_F(LiveOperationsTest, TheCrossGameIdIsAskedForUntilItIsKnown) {
    Answer("/halvorn", R"({"someone": {"18": "x"}})");
    Answer("/halvorn", "{\"" + user->GetUserId() + R"(": {"50": "x"}})");
    Answer("/halvorn", "{\"" + user->GetUserId() + R"(": {"18": ""}})");
    for (int call = 0; call < 5; ++call) {
        hxids->GetHXID(Note("yes"), Note("no"));
        Settle();
    }
    EXPECT_THAT(outcomes, ElementsAre("no", "no", "no", "yes", "yes"));
    EXPECT_EQ(peers.Requests("/halvorn").size(), 4u);
    EXPECT_EQ(analytics->events.at("link_id").size(), 1u);
}

TEST_F(LiveOperationsTest, TheStartUpFetchWorksWithoutAnIdAndNamesEveryFailure) {
    VeskService vesk;
    // The version is taken from inside the brackets, so "Tide 11 (6.1.0)" is sent as "6.1.0".
    Device::Facts().operatingSystem = "Tide 11 (6.1.0)";
    // The id lookup fails with 503, yet the assignments are still requested, with a null hxid in
    // the body.
    Answer("/halvorn/hxids", "", 503);
    // An error of one experiment sits in its own data entry. A failure of the whole fetch is told
    // by the error of the result, as the cases below check.
    EXPECT_EQ(Await(vesk.FetchAssignments({"unknown"})).data.at(0).error->code, "NOT_FOUND");
    EXPECT_TRUE(LastBody(AssignmentsPath).At("hxid").IsNull());
    EXPECT_EQ(LastBody(AssignmentsPath)["attributes"]["request.custom.osversion"], "6.1.0");

    // Neither body is JSON, and each must end in an error text instead of an exception or an empty
    // success.
    for (const char* body : {"", "<html>"}) {
        Answer(AssignmentsPath, body);
        EXPECT_NE(Await(vesk.FetchAssignments({})).error, "") << body;
    }
    Settings::Override("halvorn.seed", "wrong");
    EXPECT_NE(Await(vesk.FetchAssignments({})).error, "");
}

TEST_F(LiveOperationsTest, EachAssignmentRaisesItsOwnEventAndCarriesTheServersAttributes) {
    const auto service = Load<ICRMAssignmentService, HalvornCRMAssignmentService>();
    service->AssignmentSuccess.Add(this, [this](const auto& success) { outcomes.push_back(success.VariableData); });
    service->AssignmentFail.Add(this, [this](const auto& fail) { outcomes.push_back("fail " + fail.ErrorCode); });
    Assign("out", "{}");
    Assign("in", R"({"variant": "b", "variables": {"data": "loot"}})");
    // The server's "own" collides with the caller's attribute of that name. The caller's 1 wins
    // over 4, and "rank" is sent with the prefix "request.custom.".
    With<CrmPeer>([](CrmPeer& peer) { peer.attributes = JsonValue::Parse(R"({"rank": 3, "own": 4})"); });
    crm->SetUserAttributesEnabled(true);

    // One request for three experiments raises three events in the order asked: an experiment the
    // peer does not have, one with an empty assignment, which fails without a code, and one with
    // data.
    service->RequestAssignment("r", MakeRef<VariantMap>(VariantMap{{"own", 1}}),
                               {{{"experiment", "unknown"}}, {{"experiment", "out"}}, {{"experiment", "in"}}});
    EXPECT_THAT(TakeOutcomes(), ElementsAre("fail NOT_FOUND", "fail ", "loot"));
    EXPECT_EQ(LastBody(AssignmentsPath)["attributes"].Dump(), R"({"own":1,"request.custom.rank":3})");
    // The payload is built by the producer registered in the fixture, which returns 7 for "level".
    EXPECT_EQ(LastBody("/crm")["payload"].Dump(), R"({"level":7})");
}

TEST_F(LiveOperationsTest, GameWideOffersAreFilteredAndComeTogether) {
    const auto service = Load<ICRMOfferService, HalvornCRMOfferService>();
    std::vector<CRMOffer> offers;
    // Each success overwrites offers, so finding two of them below proves that they came in one
    // event.
    service->OfferRequestSuccess.Add(this, [&](const auto& success) { offers = success.Offers; });
    service->OfferRequestFail.Add(this, [this](const auto& fail) { outcomes.push_back(fail.ErrorCode); });
    Assign("sale_a", R"({"variant": "a", "variables": {"duration": 86400, "bundle_id": "kit"}})");
    // This assignment has no variables and still counts as an offer.
    Assign("sale_b", R"({"variant": "b"})");
    Assign("sale_over", R"({"error": {"code": "OVER"}})");

    service->RequestGameWideOffer("r", "sale", MakeRef<VariantMap>(), {});
    service->RequestGameWideOffer("r", "over", MakeRef<VariantMap>(), {});
    EXPECT_THAT(TakeOutcomes(), ElementsAre("OVER"));
    ASSERT_EQ(offers.size(), 2u);
    // The duration is given in seconds: 86400 of them make one day.
    EXPECT_TRUE(offers.at(0).Duration == TimeSpan::FromDays(1));

    // Naming an experiment narrows the result to that one, although sale_b is still assigned.
    service->RequestOffer("r", MakeRef<VariantMap>(), {{{"experiment", "sale_a"}}});
    Settle();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers.at(0).BundleId, "kit");

    Answer(AssignmentsPath, "<html>");
    service->RequestOffer("r", MakeRef<VariantMap>(), {});
    EXPECT_THAT(TakeOutcomes(), ElementsAre(""));
}

}  // namespace
}  // namespace brinehold
