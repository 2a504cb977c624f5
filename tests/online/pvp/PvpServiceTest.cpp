/*
 * Checks PvpService call by call against a test server: profile upload and reads, opponent offers
 * and rerolls, battle logs, leaderboard, server time, name checks and tokens. Most tests await a
 * call and then compare the service's public state, the callback counters, the filed reports and
 * the requests that the server received. They also tell apart how a call can fail: through its
 * failure callback, through the disconnect screen, or through a faulted task. Many calls need an
 * uploaded profile, so those tests start with SetProfile. The last fixture leaves out the sign-in
 * to show what happens without a login.
 */
#include "online/pvp/PvpService.h"

#include "commands/dispatch/BaseCommand.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/records/save/RuntimeProfileData.h"
#include "island/grid/GridService.h"
#include "online/pvp/MockPvpBattleService.h"
#include "online/pvp/MockPvpService.h"
#include "online/pvp/PvpBattleLogEntryData.h"
#include "online/pvp/PvpLeaderboardRecordData.h"
#include "platform/device/Assets.h"
#include "platform/inject/Container.h"
#include "support/EventRecorder.h"
#include "support/OnlineTest.h"
#include "support/platform/Frames.h"
#include "ui/binding/ApplicationInfoDataModel.h"
#include "ui/binding/DataBindingService.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Stands in for the cloud save command and counts how often its body runs, so a test can see how
// many saves were triggered.
struct CountedSave : BaseCommand {
    void ExecuteHeadCommand(const CommandArguments&) override {}
    void ExecuteBodyCommand(const CommandArguments&) override { ++count; }
    void ExecuteTailCommand(const CommandArguments&) override {}

    int count = 0;
};

class PvpServiceTest : public OnlineTest {
protected:
    PvpServiceTest() {
        Slot<Container>().BindSingle<PvpService>();
        config->pvpPirateLevelUnlock = 5;
        // Maps a pirate level to a number of opponents. At level 5 it gives 3, the minOpponents
        // that the start sends.
        config->pvpOpponentsPerPirateLevel = {{0, 0}, {5, 3}};
        config->pvpRerollBaseSCCost = 30;
        config->pvpRerollInflationSCCost = 5;
        config->pvpMaxBattleTokens = 5;
        config->pvpLeaderboardCount = 50;
        progression->pirateLevel = 5;
        player->playerName = "Anne";
        userId = SignIn();
    }

    // Returns an empty text when nothing was sent, so a comparison fails cleanly instead of
    // reading the last item of an empty list.
    std::string LastBody(const std::string& rpc) {
        const auto requests = peers.Requests("/game/rpc/" + rpc);
        return requests.empty() ? "" : requests.back().body;
    }

    // Counts from the start of the test, so the expected numbers are running totals.
    std::size_t Calls(const std::string& rpc) { return peers.Requests("/game/rpc/" + rpc).size(); }

    // Copies the ids, so an earlier offer can still be compared after a later call has changed the
    // list.
    std::vector<std::string> OpponentIds() {
        std::vector<std::string> ids;
        for (const auto& opponent : pvp->currentMatchmakingOpponents) {
            ids.push_back(opponent->id);
        }
        return ids;
    }

    Injected<PvpService> pvp;
    std::string userId;
    int successes = 0;
    int failures = 0;
    const Action<> success = [this] { ++successes; };
    const Action<> failure = [this] { ++failures; };
};

// An empty name is sent as "-", empty lists as [] and a missing figurehead as null, so the fields
// are present in the upload even when the player has nothing to put there.
TEST_F(PvpServiceTest, TheUploadIsTheCaptainOfTheTokenWithItsBlanksFilled) {
    player->playerName = "";
    const EventRecorder<> updates({"on_server_profile_updated"});
    Await(pvp->SetProfile(success, failure));

    const std::string body = LastBody("set_profile");
    EXPECT_THAT(body, HasSubstr(R"("playerName":"-")"));
    EXPECT_THAT(body, HasSubstr(R"("equipments":[],"crewMembers":[])"));
    EXPECT_THAT(body, HasSubstr(R"("shipFigurehead":null)"));
    EXPECT_EQ(successes, 1);
    ASSERT_TRUE(pvp->currentProfileData);
    EXPECT_EQ(pvp->currentProfileData->id, userId);
    EXPECT_EQ(pvp->GetUserIdFromSession(), userId);
    // The placeholder is written back to the local player too, so the save and the server agree on
    // the name.
    EXPECT_EQ(player->playerName, "-");
    EXPECT_EQ(updates.ids.size(), 1u);
}

// Level 4 is below the unlock level of 5, so nothing is sent. At level 5 the first update uploads
// and the second, with an unchanged captain, does not, which leaves the total at 1. The new name
// then makes it 2.
TEST_F(PvpServiceTest, ACloudSaveUploadsOnlyAnUnlockedAndChangedCaptain) {
    progression->pirateLevel = 4;
    Await(pvp->UpdateServerProfile());
    EXPECT_EQ(Calls("set_profile"), 0u);

    progression->pirateLevel = 5;
    Await(pvp->UpdateServerProfile());
    Injected<ApplicationInfoDataModel>()->configurationVersion.SetValue("9.9.9");
    Await(pvp->UpdateServerProfile());
    EXPECT_EQ(Calls("set_profile"), 1u) << "the data version is no part of the captain";

    // The updates so far were called directly. From here on the service is started, so that the
    // cloud save event sets off the upload.
    pvp->Initialize();
    player->playerName = "Anne Bonny";
    EventDispatcherService<>::Dispatch("on_cloud_save_success");
    StepUntil([this] { return Calls("set_profile") == 2; });
    // The request is counted when it reaches the server, but currentProfileData changes when the
    // answer has been taken in, so each needs its own wait.
    StepUntil([this] { return pvp->currentProfileData->playerName == "Anne Bonny"; });
    pvp->TearDown();
}

TEST_F(PvpServiceTest, ProfilesThatTheServerLacksFailTheRead) {
    // Puts the player's own profile on the server, which the read below asks for together with a
    // captain's.
    Await(pvp->SetProfile({}, {}));
    std::vector<std::string> names;
    Await(pvp->GetProfiles(
        {userId, "captain-rook"},
        [&names](const PvpService::ProfileList& profiles) {
            for (const auto& profile : profiles) {
                names.push_back(profile->playerName);
            }
        },
        failure));
    // The profiles come in the order of the requested ids, which ElementsAre checks along with the
    // names.
    EXPECT_THAT(names, ElementsAre("Anne", "Captain Rook"));

    Await(pvp->GetProfile("nobody", {}, failure));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(reports.Take("One or more profiles were not found."), 1);

    // The awaitable form has no failure callback. It gives back an empty optional and files a
    // report of its own.
    EXPECT_FALSE(Await(pvp->GetProfilesAsync({"nobody"})).has_value());
    EXPECT_EQ(reports.Take("[PvP] GetProfilesAsync Failed."), 1);
    EXPECT_EQ(Await(pvp->GetProfileAsync("captain-rook"))->playerName, "Captain Rook");
}

// The two reads use different statuses for a missing profile: 400 for get_profiles and 404 for
// get_skirmish_profiles. The same number on the other call is reported as a plain server error, so
// the two must not share one check.
TEST_F(PvpServiceTest, EachProfileReadTakesItsOwnStatusForAMissingProfile) {
    struct Case {
        std::string rpc;
        int status;
        std::string report;
    };
    for (const auto& [rpc, status, report] : std::vector<Case>{
             {"get_profiles", 400, "[PvP] GetProfile Failed.: One or more profiles were not found."},
             {"get_profiles", 404, "[PvP] GetProfile Failed.: Server error while getting player profile."},
             {"get_skirmish_profiles", 404, "[PvP] GetSkirmishProfiles Failed.: Profile was not found."},
             {"get_skirmish_profiles", 400, "[PvP] GetSkirmishProfiles Failed.: Server error while getting"}}) {
        // Answers one request and is then used up, so a row cannot affect the next.
        peers.Inject({.path = "/game/rpc/" + rpc, .times = 1, .answer = backend::Response::Text("no", status)});
        // The counter runs on over the four rows, so each row is checked for a rise of exactly
        // one.
        const int before = failures;
        if (rpc == "get_profiles") {
            Await(pvp->GetProfiles({"captain-rook"}, {}, failure));
        } else {
            Await(pvp->GetSkirmishProfiles("captain-rook", {}, failure));
        }
        EXPECT_EQ(failures, before + 1) << rpc << " " << status;
        EXPECT_EQ(reports.Take(report), 1) << rpc << " " << status;
    }
    EXPECT_FALSE(ShowsDisconnect());
}

// InitializeProfile uploads the captain, reads the battle logs once and asks for opponents. The
// offer may arrive after the success callback, so the wait is for the list of three.
TEST_F(PvpServiceTest, TheStartUploadsThenOffersOpponentsForThePlayersLevel) {
    pvp->InitializeProfile(success, failure);
    StepUntil([this] { return pvp->currentMatchmakingOpponents.size() == 3; });
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Calls("get_battle_logs"), 1u);
    EXPECT_EQ(LastBody("find_opponents"), R"({"minOpponents":3,"refresh":false,"inputOverride":-1.0})");
    EXPECT_EQ(player->pvpLastMatchId, "");

    // The same offer stands until a battle or a reroll changes it.
    const std::vector<std::string> offered = OpponentIds();
    // With refresh false the server repeats its offer, the same ids in the same order.
    Await(pvp->PopulateMatchmakingOpponents(3, {}, failure, false, -1));
    EXPECT_EQ(OpponentIds(), offered);

    Ref<RuntimeProfileData> replacement;
    Await(pvp->RerollOpponent(
        offered.at(1), 0.5F, [&](const auto& profile) { replacement = profile; }, failure));
    ASSERT_TRUE(replacement);
    // The newcomer takes the place of the rerolled opponent, here index 1, and becomes the current
    // opponent as well. List and current opponent must hold the same profile.
    EXPECT_EQ(pvp->currentMatchmakingOpponents.at(1), replacement);
    EXPECT_EQ(pvp->currentOpponentProfileData, replacement);
    EXPECT_NE(replacement->id, offered.at(1));
    EXPECT_GT(replacement->trophiesToWin, 0);
}

// Each step adds at most one failure, so the numbers 1, 2 and 3 show which calls reached the
// callback.
TEST_F(PvpServiceTest, RefusalsOfTheOpponentCallsReportAndFailWhileServerErrorsDisconnect) {
    Await(pvp->SetProfile({}, {}));
    // No offer has been made yet, so there is no opponent to replace.
    Await(pvp->RerollOpponent("captain-rook", 0.5F, {}, failure));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(reports.Take("failed to find opponent or a suitable replacement"), 1);

    Await(pvp->PopulateMatchmakingOpponents(6, {}, failure, false, -1));
    EXPECT_EQ(failures, 2) << "five captains sail";
    EXPECT_EQ(reports.Take("Cannot find requested number of opponents."), 1);

    // An error status is still an answer, so the failure callback runs and the count goes to 3.
    peers.Inject({.path = "/game/rpc/find_opponents", .times = 1, .answer = backend::Response::Text("down", 500)});
    Await(pvp->PopulateMatchmakingOpponents(3, {}, failure, false, -1));
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(reports.Take("Server nakama rpc api error while trying to matchmake."), 1);

    // With the server down no answer comes at all: the disconnect screen takes over and the count
    // stays at 3.
    peers.SetDown(true);
    Await(pvp->PopulateMatchmakingOpponents(3, {}, failure, false, -1));
    EXPECT_EQ(failures, 3);
    EXPECT_TRUE(ShowsDisconnect());
    EXPECT_EQ(reports.Take("Server error while trying to matchmake."), 1);
}

// A number where the equipment list belongs makes the answer unreadable. The caller must still
// hear back exactly once, or it would wait for ever.
TEST_F(PvpServiceTest, ARerollWhoseAnswerCannotBeReadStillFails) {
    Await(pvp->SetProfile({}, {}));
    Await(pvp->PopulateMatchmakingOpponents(3, {}, failure, false, -1));
    peers.Inject({.path = "/game/rpc/reroll_opponent",
                  .tamper = [](backend::Response& response) { response.body = R"({"equipments": 7})"; }});
    Await(pvp->RerollOpponent(
        OpponentIds().at(0), 0.5F, [this](const auto&) { ++successes; }, failure));
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1) << "the enter screen waits for one of the two";
    EXPECT_EQ(reports.Take("[PvP] Reroll Opponent Error."), 1);
}

// Of the equipment [null, item, null] one entry is kept and two are dropped, and the crew [null]
// becomes empty. One report carries both counts, 2 and 1, instead of one report for each hole.
TEST_F(PvpServiceTest, EmptyEquipmentAndCrewEntriesOfARivalAreLeftOutWithOneReport) {
    Await(pvp->SetProfile({}, {}));
    Await(pvp->PopulateMatchmakingOpponents(3, {}, failure, false, -1));
    // The server keeps another player's upload as it came, holes and all.
    peers.Inject({.path = "/game/rpc/reroll_opponent", .tamper = [](backend::Response& response) {
                      response.body = R"({"id": "rook", "playerName": "Rook", "crewMembers": [null],
                           "equipments": [null, {"Id": "weapon_0_rarity_2", "Level": 3}, null]})";
                  }});
    Ref<RuntimeProfileData> rival;
    Await(pvp->RerollOpponent(
        OpponentIds().at(0), 0.5F, [&rival](const Ref<RuntimeProfileData>& profile) { rival = profile; }, failure));
    ASSERT_TRUE(rival);
    ASSERT_EQ(rival->equipments.size(), 1U);
    EXPECT_EQ(rival->equipments.at(0)->Id, "weapon_0_rarity_2");
    EXPECT_TRUE(rival->crewMembers.empty());
    EXPECT_EQ(reports.Take("Left out 2 empty equipment and 1 empty crew entries of profile rook"), 1);
}

TEST_F(PvpServiceTest, TheStandInsAnswerWithoutTheServer) {
    Assets::Add("Mock/pvp_matchmake_mock.json", R"({"opponents": [{"id": "dummy", "playerName": "Dummy"}]})");
    MockPvpService mock;
    std::size_t offered = 0;
    Await(mock.PopulateMatchmakingOpponents(
        3, [&offered](const auto& list) { offered = list.size(); }, {}, false, -1));
    EXPECT_EQ(offered, 1u);
    EXPECT_EQ(mock.GetMatchmakingOpponent("dummy")->playerName, "Dummy");

    MockPvpBattleService match;
    std::string matchId;
    Await(match.CreateMatch("dummy", "", [&matchId](std::string id) { matchId = std::move(id); }, {}));
    EXPECT_EQ(matchId, "fakeMatchId.nakama");
    match.TerminateMatch("dummy");
}

// The cost is the base of 30 plus 5 for each level above 5: level 6 gives 35 and level 9 gives 30
// + 4 * 5 = 50. Below the unlock level it stays at 30 and does not fall.
TEST_F(PvpServiceTest, TheRerollCostRisesWithEachLevelAboveTheUnlock) {
    for (const auto& [level, cost] : std::vector<std::pair<int, int>>{{1, 30}, {5, 30}, {6, 35}, {9, 50}}) {
        progression->pirateLevel = level;
        EXPECT_EQ(pvp->GetRerollCost(), cost) << level;
    }
}

TEST_F(PvpServiceTest, TheBattleLogMarkShowsOnlyANewCursor) {
    // The mark starts as false and is fetched before the first read of the logs, so a change made
    // by that read would show in it.
    const auto mark =
        Injected<DataBindingService>()->AddData("game.ui.pvp.notif", false).GetData<bool>("game.ui.pvp.notif");
    Await(pvp->SetProfile({}, {}));
    // Starts with a text that the server does not send, to tell an empty cursor from a callback
    // that never ran.
    std::string cursor = "unset";
    Await(pvp->GetBattleLogs(
        "", [&cursor](std::string given, auto, int) { cursor = given; }, failure));
    EXPECT_EQ(cursor, "");
    EXPECT_FALSE(mark->Value()) << "no log and nothing seen";

    // A cursor that the server refuses is the caller's mistake, not a lost connection, so it ends
    // in the failure callback without the disconnect screen.
    Await(pvp->GetBattleLogs("nonsense", {}, failure));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(reports.Take("Battle logs cursor invalid."), 1);
    EXPECT_FALSE(ShowsDisconnect());
}

TEST_F(PvpServiceTest, TheServerClockAnswersAndARefusalFailsTheTaskBehindTheDisconnectScreen) {
    const EventRecorder<DateTime> times({"on_server_time_returned"});
    DateTime answer;
    // The backend's clock runs on while the answer travels, so the answer lies between the two readings.
    const auto before = peers.clock.UtcNow().ToUnixSeconds();
    Await(pvp->GetServerTime([&answer](DateTime time) { answer = time; }));
    EXPECT_GE(answer.ToUnixSeconds(), before);
    EXPECT_LE(answer.ToUnixSeconds(), peers.clock.UtcNow().ToUnixSeconds());
    EXPECT_EQ(times.values.size(), 1u);

    peers.SetDown(true);
    // Kept as a task and stepped by hand, so that its fault can be looked at once it has
    // completed.
    const Task<> refused = pvp->GetServerTime({});
    StepUntil([&refused] { return refused.IsCompleted(); });
    EXPECT_TRUE(refused.IsFaulted());
    EXPECT_TRUE(ShowsDisconnect());
    EXPECT_EQ(reports.Take("Server error while trying to get server time."), 1);
    // The count is still the 1 from the first call: a failed read must not announce a time.
    EXPECT_EQ(times.values.size(), 1u);
}

// A canceled call ends as completed, not as faulted, and shows neither an event nor the disconnect
// screen. Code waiting for it must therefore not take completion as proof that a time arrived.
TEST_F(PvpServiceTest, GoingToTheBackgroundCancelsTheCallsUnderWay) {
    pvp->Initialize();
    const EventRecorder<DateTime> times({"on_server_time_returned"});
    const Task<> interrupted = pvp->GetServerTime({});
    analytics->OnSessionEnding.Raise();
    StepUntil([&interrupted] { return interrupted.IsCompleted(); });
    EXPECT_TRUE(interrupted.IsCompletedSuccessfully());
    EXPECT_FALSE(ShowsDisconnect());
    EXPECT_TRUE(times.values.empty());

    // Coming back does not by itself lead to a new time within these frames. The call made after
    // it has to succeed, so the cancellation must not carry over to later calls.
    analytics->OnSessionCreated.Raise();
    StepFrames(5);
    EXPECT_TRUE(times.values.empty()) << "the cloud save has not signed in";
    Await(pvp->GetServerTime({}));
    EXPECT_EQ(times.values.size(), 1u) << "a call made after coming back is not born canceled";
    pvp->TearDown();
}

TEST_F(PvpServiceTest, TheLeaderboardRanksTheCaptainsAndFindsThePlayer) {
    std::vector<PvpLeaderboardRecordData> rows;
    std::string rank;
    // Used for both reads. The second overwrites rows and rank, so each check looks at the latest
    // board.
    const auto onBoard = [&](std::vector<PvpLeaderboardRecordData> given, std::string own) {
        rows = std::move(given);
        rank = std::move(own);
    };
    Await(pvp->GetLeaderboard(onBoard));
    EXPECT_EQ(rank, "-") << "no profile, no place";
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.front().playerName, "Captain Rook");
    EXPECT_EQ(rows.front().rank, 1);
    EXPECT_EQ(rows.front().trophyCount, 400);
    EXPECT_EQ(rows.front().pvpLeaderboardRecordMetadata->pirateLevel, 13);

    Await(pvp->SetProfile({}, {}));
    Await(pvp->GetLeaderboard(onBoard));
    // Four of the five captains are ahead, which makes the player fifth. The tie with Mad Meg goes
    // to the player.
    EXPECT_EQ(rank, "5") << "ahead of Mad Meg, who has as many trophies";
}

// Spaces around a number are dropped and a minus sign is kept. A fraction, an empty text or a
// value too large for int, such as 99999999999, becomes 0 and is neither rounded nor cut to the
// largest int.
TEST_F(PvpServiceTest, LeaderboardTextsThatAreNotWholeNumbersReadAsZero) {
    for (const auto& [text, number] :
         std::vector<std::pair<std::string, int>>{{" 12 ", 12}, {"-3", -3}, {"1.5", 0}, {"99999999999", 0}, {"", 0}}) {
        const auto row = PvpLeaderboardRecordData::ParseLeaderboardRecord({.rank = text, .score = text});
        EXPECT_EQ(row.rank, number) << text;
        EXPECT_EQ(row.trophyCount, number) << text;
        // The record was given no metadata, so the pointer stays null and a reader of a row has to
        // check it.
        EXPECT_FALSE(row.pvpLeaderboardRecordMetadata);
    }
}

// There are three separate ways out: accepted with the text, refused, and not checked because the
// server cannot be reached. The last must not count as a refusal, and unlike a failed time request
// it does not raise the disconnect screen.
TEST_F(PvpServiceTest, ANameIsAcceptedRefusedOrCannotBeChecked) {
    std::string accepted;
    int unreachable = 0;
    const Action<> offline = [&unreachable] { ++unreachable; };
    Await(pvp->ValidateTextProfanity(
        "Calico Jack", [&accepted](std::string text) { accepted = text; }, failure, offline));
    EXPECT_EQ(accepted, "Calico Jack");
    Await(pvp->ValidateTextProfanity("Damn Jack", {}, failure, offline));
    EXPECT_EQ(failures, 1);

    peers.SetDown(true);
    Await(pvp->ValidateTextProfanity("Jack", {}, failure, offline));
    EXPECT_EQ(unreachable, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(ShowsDisconnect());
}

// With a maximum of 5, holding 2 goes up to 5 and the recharge time drops to 0. Holding 5 or 7
// changes nothing, so a surplus is not taken away and the time stays at 100.
TEST_F(PvpServiceTest, ALevelUpTopsTheTokensUpToTheMaximum) {
    Slot<Container>().BindSingle<CommandSystem>();
    Slot<Container>().BindSingle<GridService>();
    const auto saves = MakeRef<CountedSave>();
    // Registered under the command name before the first level-up, so that the save it sets off is
    // counted.
    Injected<CommandSystem>()->AddCommand("TRIGGER_CLOUD_SAVE", saves);
    pvp->Initialize();
    for (const auto& [held, after] : std::vector<std::pair<int, int>>{{2, 5}, {5, 5}, {7, 7}}) {
        currency->battleTokensCurrency = held;
        currency->battleTokensRechargeTimeLeft = 100;
        EventDispatcherService<int>::Dispatch("pirate_level_up", 6);
        EXPECT_EQ(currency->battleTokensCurrency, after) << held;
        EXPECT_EQ(currency->battleTokensRechargeTimeLeft, held < 5 ? 0 : 100) << held;
    }
    // Three level-ups but one save: just the first row changed the tokens.
    EXPECT_EQ(saves->count, 1);
    pvp->TearDown();
}

/// Nobody has signed in at the game server yet, as before the cloud save's attach at the start.
class PvpServiceWithoutLoginTest : public OnlineTest {
protected:
    // There is no SignIn here, unlike in the other fixtures. The level still equals the unlock
    // level, so a failure comes from the missing login and not from PvP being locked.
    PvpServiceWithoutLoginTest() {
        Slot<Container>().BindSingle<PvpService>();
        config->pvpPirateLevelUnlock = 5;
        progression->pirateLevel = 5;
    }

    Injected<PvpService> pvp;
};

TEST_F(PvpServiceWithoutLoginTest, TheStartAndTheClockFailRatherThanPlayOnAsIfOffline) {
    int successes = 0;
    int failures = 0;
    pvp->InitializeProfile([&successes] { ++successes; }, [&failures] { ++failures; });
    // Waits for either callback, so a wrong success ends the wait and fails the checks below
    // instead of hanging the test.
    StepUntil([&] { return successes + failures > 0; });
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(reports.Take("Server error while setting player profile."), 1);

    const EventRecorder<DateTime> times({"on_server_time_returned"});
    const Task<> time = pvp->GetServerTime({});
    StepUntil([&time] { return time.IsCompleted(); });
    // Without a login the time request fails as it does with the server down: a faulted task, no
    // event and the disconnect screen. The player is not left with a made-up time.
    EXPECT_TRUE(time.IsFaulted());
    EXPECT_TRUE(times.values.empty());
    EXPECT_TRUE(ShowsDisconnect());
    EXPECT_EQ(reports.Take("Server error while trying to get server time."), 1);
}

}  // namespace
}  // namespace brinehold
