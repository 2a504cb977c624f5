/*
 * Checks how user, group and message reports are limited in time, and how moderation states are
 * fetched, told to callbacks and acknowledged. ModerationPeer plays the server, and callbacks
 * collect their results in the shared outcomes list. Two clocks matter: the report limit is tested
 * by setting the wall clock, while the wait after a failed fetch is measured in scaled time by
 * stepping frames. Tests that call StartAgain show which facts outlive the running service.
 */
#include "accounts/moderation/QuaylithService.h"

#include <gmock/gmock.h>

#include "backend/accounts/ModerationPeer.h"
#include "framework/info/ApplicationInfo.h"
#include "platform/async/Time.h"
#include "support/WebServiceTest.h"

namespace brinehold {
namespace {

using backend::ModerationPeer;
using testing::ElementsAre;

class QuaylithServiceTest : public WebServiceTest {
protected:
    // The reason is fixed to "rude", the text that the group test later finds as reason_id in its
    // event.
    void Impose(const std::string& subject, const std::string& state) {
        With<ModerationPeer>([&](ModerationPeer& peer) { peer.Impose(subject, state, "rude"); });
    }

    // Loads a new service after the relaunch, so whatever it still knows must have been stored.
    void StartAgain() {
        Relaunch();
        service = Load<IQuaylithService, QuaylithService>();
    }

    // The callback may run twice for one question, first with the known state and then with the
    // fetched one, and it notes both in order.
    auto NoteState() {
        return [this](const StateData& data) { outcomes.push_back(data.state); };
    }

    // Two entries mean the known state followed by the server's, even when both are equal. One
    // entry means that the question brought no answer from the server.
    std::vector<std::string> AskForState() {
        service->GetUserState(NoteState(), payload);
        return TakeOutcomes();
    }

    const VariantMap payload{{"gameAccountId", "anne"}};
    Ref<QuaylithService> service = Load<IQuaylithService, QuaylithService>();
};

TEST_F(QuaylithServiceTest, OnlyAnAcceptedReportStartsTheDayOfWaiting) {
    // With an empty list this report is refused with a code, and the group can still be reported
    // afterwards, so a refusal does not start the wait.
    service->ReportGroup("fleet", {}, "", Note("sent"), [this](int code) { outcomes.push_back(std::to_string(code)); });
    EXPECT_THAT(TakeOutcomes(), ElementsAre("10006"));
    EXPECT_TRUE(service->CanReportGroup("fleet"));

    // A fixed UTC time makes the edge exact: 86399 seconds later the user is still blocked, and at
    // 86400 the report is allowed again.
    const DateTime noon(2025, 6, 2, 12, 0, 0, DateTimeKind::Utc);
    Time::SetWallClock(noon);
    service->ReportUser("jack", {"other", "Other", "cheats"}, "", Note("sent"), {});
    service->ReportMessage("m1", {"other"}, "fleet", "de", payload, Note("sent"), {});
    EXPECT_THAT(TakeOutcomes(), ElementsAre("sent", "sent"));
    EXPECT_EQ(With<ModerationPeer>([](ModerationPeer& peer) { return peer.ReportsAgainst("jack"); }), 1);
    EXPECT_EQ(LastBody("/moderation/user/report")["language"], ApplicationInfo::CurrentLocale());
    EXPECT_EQ(analytics->events.at("report_user_complaints").at(0).at("other_details"), "cheats");

    // The relaunch comes before the time checks, so the day of waiting has to survive it.
    StartAgain();
    Time::SetWallClock(noon.AddSeconds(86399));
    EXPECT_FALSE(service->CanReportUser("jack") || service->CanReportMessage("m1"));
    // "m1" was reported as a message, which must not block a user with the same id.
    EXPECT_TRUE(service->CanReportUser("m1"));
    Time::SetWallClock(noon.AddSeconds(86400));
    EXPECT_TRUE(service->CanReportUser("jack"));
}

TEST_F(QuaylithServiceTest, AWarningIsShownOnceEvenWhenItsAcknowledgementIsLate) {
    Impose("anne", "WARNED");
    EXPECT_THAT(AskForState(), ElementsAre("CLEAR", "WARNED"));
    // With the peer down the acknowledgement cannot arrive. The state is cleared locally all the
    // same, so the next question gives "CLEAR" and nothing from the server.
    peers.SetDown(true);
    service->SetUserInformed(payload);
    EXPECT_THAT(AskForState(), ElementsAre("CLEAR"));

    // The peer must be up before the new start, which sends the stored acknowledgement unasked.
    // Once that is delivered, the stored payload becomes "null" and the server itself answers
    // "CLEAR".
    peers.SetDown(false);
    StartAgain();
    Settle();
    EXPECT_EQ(LastBody("/moderation/user/informed")["payload"]["gameAccountId"], "anne");
    EXPECT_EQ(db->GetString("incident_tag_payload_to_inform"), "null");
    EXPECT_EQ(analytics->events.at("report_user_state").at(0).at("prev_state"), "WARNED");
    EXPECT_THAT(AskForState(), ElementsAre("CLEAR", "CLEAR"));
}

TEST_F(QuaylithServiceTest, AFailedFetchWaitsLongerEachTimeAndKeepsOthersOut) {
    Impose("anne", "BANNED");
    // Four failures cover the first fetch and three repeats, so the fifth request is the one that
    // succeeds.
    peers.Inject({.path = "/moderation", .times = 4, .answer = backend::Response::Text("busy", 503)});
    AskForState();
    // This question falls into the wait after the first failure. It gets the known state and sends
    // no request, which is why the count below starts at two.
    EXPECT_THAT(AskForState(), ElementsAre("CLEAR"));
    std::vector<double> waits;
    for (std::size_t requests = 2; requests <= 5; ++requests) {
        const double since = Time::ScaledTime();
        // Time advances fifteen frames per check, so a repeat is noticed a little late. The
        // comparison below therefore allows five seconds around 60, 300, 600 and 600.
        StepUntil([&] {
            StepFrames(15);
            return peers.Requests("/moderation").size() == requests;
        });
        waits.push_back(Time::ScaledTime() - since);
    }
    EXPECT_THAT(waits, testing::Pointwise(testing::DoubleNear(5), std::vector<double>{60, 300, 600, 600}));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("BANNED"));
}

// A garbled answer is logged as unreadable, keeps the state that was known, and is asked for again after the wait.
TEST_F(QuaylithServiceTest, AGarbledStateIsRefusedAndFetchedAgain) {
    Impose("anne", "MUTED");
    // The replies are broken in three ways: cut in half, opened with the wrong bracket, and given
    // a stray string of bytes that are not valid UTF-8. The last one needs "state" in the body,
    // since insert throws when find returns npos.
    const std::vector<std::function<void(std::string&)>> garbles = {
        [](std::string& body) { body.resize(body.size() / 2); },
        [](std::string& body) { body.front() = '['; },
        [](std::string& body) { body.insert(body.find("\"state\""), "\"\xff\xfe\","); },
    };
    std::vector<std::string> known = {"CLEAR"};
    for (const auto& garble : garbles) {
        // The damage is limited to one reply, so the repeat after the wait receives the intact
        // state.
        peers.Inject({.path = "/moderation/user/get-state",
                      .times = 1,
                      .tamper = [garble](backend::Response& response) { garble(response.body); }});
        EXPECT_THAT(AskForState(), testing::ElementsAreArray(known));
        EXPECT_EQ(reports.Take("parse error"), 1);
        StepUntil([&] {
            StepFrames(15);
            return !outcomes.empty();
        });
        EXPECT_THAT(TakeOutcomes(), ElementsAre("MUTED"));
        // From the second round on, the state that must survive the bad reply is the one fetched
        // in the round before.
        known = {"MUTED"};
    }
}

TEST_F(QuaylithServiceTest, OneGroupIsFetchedAndAcknowledgedInARun) {
    Impose("fleet", "WARNED");
    service->GetGroupState("fleet", NoteState());
    EXPECT_THAT(TakeOutcomes(), ElementsAre("WARNED"));
    // This group was not the one fetched, so acknowledging it sends nothing. The two requests
    // counted below are the fetch and the acknowledgement of "fleet", and "another" is answered
    // "CLEAR" without a fetch.
    service->SetGroupInformed("another");
    service->SetGroupInformed("fleet");
    service->GetGroupState("another", NoteState());
    EXPECT_THAT(TakeOutcomes(), ElementsAre("CLEAR"));
    EXPECT_EQ(peers.Requests("/moderation").size(), 2u);
    EXPECT_EQ(db->GetString("group_incident_tags_to_inform"), "[]");
    EXPECT_EQ(analytics->events.at("report_group_state").at(0).at("reason_id"), "rude");
}

}  // namespace
}  // namespace brinehold
