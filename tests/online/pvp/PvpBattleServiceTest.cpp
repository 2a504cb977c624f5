/*
 * Takes a match through creating, joining, sending damage, ending and joining again, with
 * PvpBattleService working beside PvpService on a test server. The id from CreateMatch feeds
 * JoinMatch, and a match is over for the client when the server's acknowledgement arrives, not
 * when the end is sent. PvpService shows the outcome through the battle log and the profile. The
 * saved pvpLastMatchId links the two halves: it is cleared when the end goes out and kept when it
 * cannot, so that the match can be joined again.
 */
#include "online/pvp/PvpBattleService.h"

#include "backend/pvp/PvpLadder.h"
#include "data/records/save/RuntimeProfileData.h"
#include "online/pvp/PvpBattleLogEntryData.h"
#include "online/pvp/PvpService.h"
#include "platform/inject/Container.h"
#include "support/EventRecorder.h"
#include "support/OnlineTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

class PvpBattleServiceTest : public OnlineTest {
protected:
    // The pirate level equals the unlock level, the lowest that opens PvP. The profile is uploaded
    // before the battle service starts, so the server knows the player when a match is created.
    PvpBattleServiceTest() {
        Slot<Container>().BindSingle<PvpService>();
        Slot<Container>().BindSingle<PvpBattleService>();
        config->pvpPirateLevelUnlock = 5;
        progression->pirateLevel = 5;
        player->playerName = "Anne";
        userId = SignIn();
        Await(pvp->SetProfile({}, {}));
        battle->Initialize();
    }

    ~PvpBattleServiceTest() override { battle->TearDown(); }

    // Returns an empty id when no match was created, which the tests read as a refusal. The
    // callback may write to a local because Await finishes first.
    std::string Create(const std::string& opponentId, const std::string& revengeId = "") {
        std::string matchId;
        Await(battle->CreateMatch(
            opponentId, revengeId, [&matchId](std::string id) { matchId = std::move(id); }, failure));
        return matchId;
    }

    // Returns void because ASSERT_TRUE needs it. A failed assertion leaves this helper, not the
    // calling test.
    void Join(const std::string& matchId) {
        bool joined = false;
        Await(battle->JoinMatch(
            matchId, [&joined](const std::string&) { joined = true; }, failure));
        ASSERT_TRUE(joined);
    }

    // Asks the server anew on each call, so a match booked twice would show as a second entry.
    std::vector<Ref<PvpBattleLogEntryData>> Log() {
        std::vector<Ref<PvpBattleLogEntryData>> entries;
        Await(pvp->GetBattleLogs("", [&entries](std::string, auto given, int) { entries = given; }, {}));
        return entries;
    }

    void MakeBusy(const std::string& busyId) {
        peers.Run([&](backend::Backend& backend) {
            // The id is captured by value because the ladder keeps the predicate after this method
            // has returned.
            backend.Get<backend::PvpLadder>().isBusy = [busyId](const std::string& id) { return id == busyId; };
            return 0;
        });
    }

    Injected<PvpService> pvp;
    Injected<PvpBattleService> battle;
    std::string userId;
    int failures = 0;
    // Shared by several calls of a test, so the expected number of failures is a running total.
    const Action<> failure = [this] { ++failures; };
};

TEST_F(PvpBattleServiceTest, AWonMatchIsBookedOnceAndAcknowledged) {
    const EventRecorder<> events({"pvp_match_started", "pvp_match_ended"});
    const std::string matchId = Create("captain-rook");
    ASSERT_FALSE(matchId.empty());
    Join(matchId);
    EXPECT_EQ(battle->GetCurrentMatchId(), matchId);
    StepUntil([&events] { return events.ids.size() == 1; });
    EXPECT_EQ(events.ids.front(), "pvp_match_started");

    Await(pvp->SetCurrentOpponent("captain-rook", {}, failure));
    battle->SendDamage(false, 40, 260);
    battle->SendDamage(true, 12, 88);
    // Set by hand so that the clearing below can be seen.
    player->pvpLastMatchId = matchId;
    // The saved id is emptied before the acknowledgement is back: it is checked with no frame
    // stepped, while pvp_match_ended has to be waited for.
    battle->TerminateMatch(userId);
    EXPECT_EQ(player->pvpLastMatchId, "");
    StepUntil([&events] { return events.ids.size() == 2; });
    EXPECT_EQ(events.ids.back(), "pvp_match_ended");

    const auto log = Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log.front()->initiated && log.front()->won);
    EXPECT_EQ(log.front()->opponentName, "Captain Rook");
    // The profile is read again to bring the trophies and inBattle up to date. After a single
    // match the trophies equal that match's difference.
    Await(pvp->GetLocalProfile({}, failure));
    EXPECT_EQ(player->pvpTrophieCount, log.front()->trophyCountDiff);
    EXPECT_GT(player->pvpTrophieCount, 0);
    EXPECT_FALSE(pvp->currentProfileData->inBattle);

    // The acknowledgement ended all listening, so a second end changes nothing here or on the server.
    battle->TerminateMatch(matchId, userId);
    // Ten frames give a second event or a second log entry time to turn up.
    StepFrames(10);
    EXPECT_EQ(events.ids.size(), 2u);
    EXPECT_EQ(Log().size(), 1u);
    EXPECT_EQ(failures, 0);
}

// A busy opponent calls the failure callback, is reported and leaves the analytics step
// "o_online". An unknown one brings up the disconnect screen instead, so failures stays at 1.
TEST_F(PvpBattleServiceTest, AnOpponentWhoIsOnlineIsRefusedAndAnUnknownOneDisconnects) {
    MakeBusy("captain-rook");
    EXPECT_EQ(Create("captain-rook"), "");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(reports.Take("Opponent is online."), 1);
    ASSERT_EQ(analytics->events.at("pvp_battle").size(), 1u);
    EXPECT_EQ(analytics->events.at("pvp_battle").front().at("step"), "o_online");
    EXPECT_FALSE(ShowsDisconnect());

    EXPECT_EQ(Create("nobody"), "");
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(ShowsDisconnect());
    EXPECT_EQ(reports.Take("Server error while trying to create match."), 1);
}

// Codes 0, 2, 3, 4 and 6 leave the match running and 5 ends it. The second 5 adds no event,
// because the first one stopped the listening.
TEST_F(PvpBattleServiceTest, OnlyTheAcknowledgementEndsTheMatchOnTheClient) {
    const EventRecorder<> ended({"pvp_match_ended"});
    Join(Create("captain-mad-meg"));
    for (const int code : {0, 2, 3, 4, 6}) {
        EventDispatcherService<MatchState>::Dispatch("on_match_state_received", {.opCode = code, .state = "{}"});
    }
    EXPECT_TRUE(ended.ids.empty());
    EventDispatcherService<MatchState>::Dispatch("on_match_state_received", {.opCode = 5, .state = "{}"});
    EventDispatcherService<MatchState>::Dispatch("on_match_state_received", {.opCode = 5, .state = "{}"});
    EXPECT_EQ(ended.ids.size(), 1u);
}

// Lost damage is let go without a disconnect screen, but an end that cannot be sent shows the
// screen and keeps pvpLastMatchId. A won match clears that id, so its presence marks an end still
// owed.
TEST_F(PvpBattleServiceTest, WithoutASocketDamageIsDroppedAndTheEndWaitsForARejoin) {
    Join(Create("captain-mad-meg"));
    player->pvpLastMatchId = battle->GetCurrentMatchId();
    session->Invalidate();
    battle->SendDamage(true, 5, 95);
    EXPECT_FALSE(ShowsDisconnect());
    battle->TerminateMatch(userId);
    EXPECT_TRUE(ShowsDisconnect());
    EXPECT_EQ(reports.Take("[PvP] Connection Instance Null."), 1);
    EXPECT_EQ(player->pvpLastMatchId, battle->GetCurrentMatchId());
}

TEST_F(PvpBattleServiceTest, AMatchThatTheServerStillHoldsIsJoinedAgainAfterTheSocketReturns) {
    // A saved id is not enough to join again: the server has to say that the player is in battle,
    // and for this id it does not.
    player->pvpLastMatchId = "forgotten.pvp";
    EventDispatcherService<>::Dispatch("start_game_completed");
    StepFrames(5);
    EXPECT_EQ(battle->GetCurrentMatchId(), "") << "the server says the player is in no battle";

    const std::string matchId = Create("captain-saltbeard");
    player->pvpLastMatchId = matchId;
    player->pvpLastOpponentId = "captain-saltbeard";
    // inBattle comes with the profile, so it has to be read after the match was created.
    Await(pvp->GetLocalProfile({}, failure));
    ASSERT_TRUE(pvp->currentProfileData->inBattle);

    // Ending the session and then reconnecting the socket plays a pause and a return. The match
    // and the opponent are found by the two saved ids.
    analytics->OnSessionEnding.Raise();
    EventDispatcherService<>::Dispatch("on_socket_reconnected");
    StepUntil([this] { return pvp->currentOpponentProfileData != nullptr; });
    EXPECT_EQ(battle->GetCurrentMatchId(), matchId);
    EXPECT_EQ(pvp->currentOpponentProfileData->id, "captain-saltbeard");
    EXPECT_TRUE(pvp->IsReloadingBattleFromPause);
}

}  // namespace
}  // namespace brinehold
