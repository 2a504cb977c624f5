/*
 * Runs the customer support service against a stub moderation service and a test game server.
 * Notices reach the service in two ways: queued on the server and listed after
 * start_game_completed, or dispatched as local events as if they had just arrived. The stub holds
 * the state that the service is told, and its counters show whether a notice led to a state
 * request or to a mark as informed. The fixture has to sign in, drop the socket and see the player
 * go offline before a test queues its first notice.
 */
#include "online/moderation/CustomerSupportService.h"

#include <algorithm>

#include "accounts/moderation/IQuaylithService.h"
#include "backend/game/GameNotifications.h"
#include "backend/game/GameServer.h"
#include "framework/services/AbstractService.h"
#include "framework/services/ServiceLocator.h"
#include "platform/inject/Container.h"
#include "server/socket/NkConnection.h"
#include "support/EventRecorder.h"
#include "support/OnlineTest.h"

namespace brinehold {
namespace {

/// Answers with a state that the test sets, once from memory as the real service does.
class NotedModeration : public AbstractService, public IQuaylithService {
public:
    NotedModeration() : AbstractService("NotedModeration") {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}

    std::vector<ReportReason> GetReportUserReasons() const override { return {}; }
    void ReportUser(const std::string&, const ReportReason&, const std::string&, Action<>, ErrorCallback) override {}
    bool CanReportUser(const std::string&) const override { return true; }
    // Calls back before it returns, so a test has to set the state before it triggers the notice.
    // The counter tells a notice that asks for the state from one that does not.
    void GetUserState(QuaylithServiceConsts::UserStateCallback callback, const VariantMap&) override {
        ++stateRequests;
        Invoke(callback, state);
    }
    void SetUserInformed(const VariantMap&) override { ++informed; }
    std::vector<ReportReason> GetReportGroupReasons() const override { return {}; }
    void ReportGroup(const std::string&, const ReportReason&, const std::string&, Action<>, ErrorCallback) override {}
    bool CanReportGroup(const std::string&) const override { return true; }
    void GetGroupState(const std::string&, QuaylithServiceConsts::GroupStateCallback) override {}
    void SetGroupInformed(const std::string&) override {}
    std::vector<ReportReason> GetReportMessageReasons() const override { return {}; }
    void ReportMessage(const std::string&, const ReportReason&, const std::string&, const std::string&,
                       const VariantMap&, Action<>, ErrorCallback) override {}
    bool CanReportMessage(const std::string&) const override { return true; }

    UserStateData state;
    int stateRequests = 0;
    int informed = 0;
};

class CustomerSupportServiceTest : public OnlineTest {
protected:
    // The stub is registered and the service bound before Initialize, which comes last, when the
    // server already counts the player as offline.
    CustomerSupportServiceTest() {
        ServiceLocator::Instance().LoadServices({ServiceEntry::Of<IQuaylithService>(moderation)});
        Slot<Container>().BindSingle<CustomerSupportService>();
        userId = SignIn();
        // The notices are read as they wait on the server, not as they arrive.
        session->ConnectionInstance->Disconnect();
        // Until the server has seen the socket close, it would still push a notice live.
        StepUntil([&] {
            return !peers.Run(
                [&](backend::Backend& backend) { return backend.Get<backend::GameServer>().IsOnline(userId); });
        });
        support->Initialize();
    }

    // Runs while the members and the OnlineTest base still exist, so the service can let go of
    // them in order.
    ~CustomerSupportServiceTest() override { support->TearDown(); }

    // The count makes identical notices, so it matters for paging and not for content: "muted"
    // gives the text "muted by the moderators". The returned 0 is just a value for Run to hand
    // back.
    void Notify(const std::string& subject, int count = 1) {
        peers.Run([&](backend::Backend& backend) {
            for (int index = 0; index < count; ++index) {
                backend.Get<backend::GameNotifications>().Send(
                    userId, {.subject = subject, .code = 3, .content = subject + " by the moderators"});
            }
            return 0;
        });
    }

    void StartGame(std::size_t pages = 1) {
        // Requests add up over the whole test, so the wait is for a rise: with 1 listing so far,
        // StartGame(2) waits for 3.
        const std::size_t before = listings();
        EventDispatcherService<>::Dispatch("start_game_completed");
        StepUntil([&] { return listings() == before + pages; });
        // Leaves time for the last answer to be handled, and for a surplus listing to show before
        // the caller counts.
        StepFrames(3);
    }

    std::size_t listings() { return peers.Requests("/game/call/notifications.list").size(); }
    std::size_t Opened(const std::string& panelId) { return std::ranges::count(gui->opened, panelId); }

    void StepFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            StepUntil([] { return true; });
        }
    }

    // The test and the service locator share this one object, so a state set here is what the
    // service reads.
    const Ref<NotedModeration> moderation = MakeRef<NotedModeration>();
    Injected<CustomerSupportService> support;
    std::string userId;
};

// After muted and unmuted one panel opens and no state is requested. After banned and unbanned the
// state is requested once, and the stub's untouched default state opens no ban_panel.
TEST_F(CustomerSupportServiceTest, OnlyTheLastPendingNoticeCountsAtTheStart) {
    Notify("muted");
    Notify("unmuted");
    StartGame();
    StepUntil([&] { return Opened("notification_panel") == 1; });
    EXPECT_EQ(moderation->stateRequests, 0);

    Notify("banned");
    Notify("unbanned");
    StartGame();
    StepUntil([&] { return moderation->stateRequests == 1; });
    // A count of zero proves little right after the request, so a late panel gets three frames to
    // appear.
    StepFrames(3);
    EXPECT_EQ(Opened("ban_panel"), 0u) << "a quiet request follows";
}

// With 99 notices one listing is enough. A batch of 100 makes the service ask again, because a
// full page cannot show whether more follows, so the total goes from 1 to 1 + 2 = 3.
TEST_F(CustomerSupportServiceTest, AFullPageOfNoticesIsFollowedByAnother) {
    Notify("warned", 99);
    StartGame();
    EXPECT_EQ(listings(), 1u);
    Notify("warned", 100);
    StartGame(2);
    EXPECT_EQ(listings(), 3u);
}

TEST_F(CustomerSupportServiceTest, AStateThatThePlayerHasNotSeenOpensTheNoticeInsteadOfAnEvent) {
    // Built before the notice is sent, since it cannot record an event dispatched earlier.
    const EventRecorder<std::string> warned({"player_warned"});
    moderation->state.state = "WARNED";
    Notify("warned");
    StartGame();
    StepUntil([&] { return Opened("ban_panel") == 1; });
    EXPECT_TRUE(warned.values.empty());

    // One call does two things: it tells the moderation service and sets the flag in the state
    // that the service keeps.
    support->MarkStateAsInformed();
    EXPECT_EQ(moderation->informed, 1);
    EXPECT_TRUE(support->GetPlayerStateData().informed);
}

// The text of the incoming notice is passed on as the value of player_muted, while the expiry
// comes from the stub's state. A MUTED state leaves ban_panel closed, unlike WARNED in the test
// above.
TEST_F(CustomerSupportServiceTest, LiveNoticesMuteAndUnmuteTheChat) {
    const EventRecorder<std::string> events({"player_muted", "player_unmuted"});
    moderation->state.state = "MUTED";
    moderation->state.expireTimestamp = 1800000000;
    EventDispatcherService<std::string>::Dispatch("player_muted_notification", "muted by the moderators");
    StepUntil([&events] { return !events.values.empty(); });
    EXPECT_EQ(events.values.front(), "muted by the moderators");
    EXPECT_EQ(support->GetPlayerStateData().expireTimestamp, 1800000000);
    EXPECT_EQ(Opened("ban_panel"), 0u);

    EventDispatcherService<std::string>::Dispatch("player_unmuted_notification", "");
    StepUntil([&events] { return events.values.size() == 2; });
    EXPECT_EQ(events.ids.back(), "player_unmuted");
    // The stub still answers MUTED here, so CLEAR is set by the service itself and not read from
    // the moderation service.
    EXPECT_EQ(support->GetPlayerStateData().state, "CLEAR");
    // Asking uses up the answer: the first call returns true and the second false, so a caller
    // must ask once and keep the result.
    EXPECT_TRUE(support->ShouldShowMuteLiftedNotification());
    EXPECT_FALSE(support->ShouldShowMuteLiftedNotification());
}

// Three ids have a wording of their own, and an id without one, such as "spam", is shown as it
// came.
TEST_F(CustomerSupportServiceTest, ReasonsAreWordedForThePlayer) {
    for (const auto& [reasonId, shown] :
         std::vector<std::pair<std::string, std::string>>{{"other", "Other"},
                                                          {"inappropriate_message", "An offensive message"},
                                                          {"inappropriate_name", "An offensive name"},
                                                          {"spam", "spam"}}) {
        UserStateData state;
        state.reasonId = reasonId;
        const PlayerStateData parsed = PlayerStateData::ParseUserData(state);
        EXPECT_EQ(parsed.reason, shown);
        // No expiry was set in the parsed state, so -1 means that none is given.
        EXPECT_EQ(parsed.expireTimestamp, -1);
    }
}

}  // namespace
}  // namespace brinehold
