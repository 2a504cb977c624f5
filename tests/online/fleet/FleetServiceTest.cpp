/*
 * Takes the fleet service through its calls against a test server: founding, searching, joining,
 * leaving, kicking, scoring and the notices that follow. The fixture puts the records into a
 * database, binds the services and keeps references to the player, config, analytics and save
 * counter, so a test can read what the service changed. Calls to the service are awaited, while
 * notices arrive over the socket and need the loop stepped until their effect is seen. Time moves
 * by hand on the server's and the client's clock together, which lets an attack end at once. Two
 * plain tests need no server.
 */
#include "online/fleet/FleetService.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/fleets/FleetPeer.h"
#include "commands/dispatch/BaseCommand.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FleetInvasionBattleData.h"
#include "data/records/battles/FleetInvasionData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "island/grid/GridService.h"
#include "island/mail/MailBoxSystem.h"
#include "online/chat/ChatService.h"
#include "online/fleet/FleetInvasionBattleService.h"
#include "online/fleet/FleetWire.h"
#include "online/pvp/PvpLeaderboardRecordData.h"
#include "online/pvp/PvpService.h"
#include "platform/inject/Container.h"
#include "platform/json/Json.h"
#include "platform/net/game_server/GameServerClient.h"
#include "sea/battles/FleetInvasionSystem.h"
#include "server/tasks/CancellationTokenService.h"
#include "support/EventRecorder.h"
#include "support/GameServerTest.h"
#include "support/NotedAnalytics.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Registered under TRIGGER_CLOUD_SAVE, so count tells how often a save was asked for; nothing is
// saved.
struct CountedSave : BaseCommand {
    void ExecuteHeadCommand(const CommandArguments&) override {}
    void ExecuteBodyCommand(const CommandArguments&) override { ++count; }
    void ExecuteTailCommand(const CommandArguments&) override {}

    int count = 0;
};

/// A PvP service that knows the player's profile without asking.
struct KnownProfile : PvpService {
    KnownProfile() {
        currentProfileData = MakeRef<RuntimeProfileData>();
        currentProfileData->pirateLevel = 6;
    }
};

class FleetServiceTest : public GameServerTest {
protected:
    // Bindings come first, then the database and its records, then the command. The fleet service
    // is initialized last, when the things it may look up are in place.
    FleetServiceTest() {
        Container& container = Slot<Container>();
        container.BindSingle<DatabaseService>();
        container.BindSingle<DataProviderSystem>();
        container.BindSingle<RuntimePlayerDataService>();
        container.BindSingle<RuntimeCurrencyDataService>();
        container.BindSingle<RuntimeProgressionDataService>();
        container.BindSingle<CancellationTokenService>();
        container.BindSingle<CommandSystem>();
        container.BindSingle<GridService>();
        container.BindSingle<MailBoxSystem>();
        container.BindSingle<ChatService>();
        container.BindSingle<FleetInvasionBattleService>();
        container.BindSingle<FleetService>();
        container.BindSingle<FleetInvasionSystem>();
        container.Override<PvpService>(MakeRef<KnownProfile>());
        Injected<DatabaseService> database;
        database->Initialize();
        config->fleetMaxMemberSize = 10;
        // A captain below PvP, whose profile is not uploaded first.
        config->pvpPirateLevelUnlock = 99;
        // The database must hand out these very objects: tests set fields on player and config
        // afterwards and read the service's changes through the same references.
        database->Set("default_game_config", config, false, false);
        database->Set("player_data", player, false, false);
        database->Set("currency_data", MakeRef<RuntimeCurrencyData>(), false, false);
        database->Set("progression_data", MakeRef<RuntimeProgressionData>(), false, false);
        database->Set("fleet_invasion_data_root",
                      FromJson<Ref<FleetInvasionDataRoot>>(
                          R"({"root": [{"id": "tier_0", "totalPirateLevel": 0, "reward": [
                              {"Key": "chest_a", "Value": 0}, {"Key": "chest_b", "Value": 30},
                              {"Key": "chest_c", "Value": 60}]}]})"),
                      false, false);
        database->Set(
            "fleet_invasion_battle_data_root",
            FromJson<Ref<FleetInvasionBattleDataRoot>>(R"({"root": [{"id": "waves_0", "skirmishList": []}]})"), false,
            false);
        container.Resolve<CommandSystem>()->AddCommand("TRIGGER_CLOUD_SAVE", saves);
        fleets->Initialize();
    }

    /// Another player, straight through the client.
    struct Rival {
        Ref<GameServerClient> client;
        Ref<GameServerSession> session;
    };

    // A client of its own keeps the rival's session apart from the player's. No socket is opened,
    // so the rival acts by requests and hears no live notices.
    Rival LogInRival(const std::string& token) {
        Rival rival{NewClient(), nullptr};
        rival.session = Await(rival.client->Authenticate(IdentityKind::Custom, token));
        return rival;
    }

    // Gives null when the server refuses, since no failure callback is passed and created is then
    // left unset. The callback writes to a local, so the call is awaited before the return.
    Ref<FleetData> Create(const std::string& name) {
        Ref<FleetData> created;
        Await(fleets->CreateFleet(name, "We fish.", "ui_fleet_emblem_1",
                                  [&](const Ref<FleetData>& fleet) { created = fleet; }, {}));
        return created;
    }

    // Moves both clocks, the server's and the one the client reads through Time. The second line
    // reads the server's clock after it was set, so both stand at the same new moment; moving one
    // alone would make an attack's end look different to each side.
    void PassTime(std::int64_t seconds) {
        peers.clock.Set(peers.clock.UtcNow().AddSeconds(static_cast<double>(seconds)));
        Time::SetWallClock(peers.clock.UtcNow());
    }

    const Ref<GameConfig> config = MakeRef<GameConfig>();
    const Ref<RuntimePlayerData> player = MakeRef<RuntimePlayerData>();
    const Ref<NotedAnalytics> analytics = NotedAnalytics::Install();
    const Ref<CountedSave> saves = MakeRef<CountedSave>();
    // Constructed before the constructor's body binds the service, so nothing may use it earlier
    // than that.
    Injected<FleetService> fleets;
};

TEST(FleetRecordTest, MemberScoresAndFleetScoresReadAsTheServerWritesThem) {
    // A member's score is a whole number written as text. Blanks around it are allowed (" -15 "
    // gives -15), while a fraction, a word, an object, an absent value or a number too large for a
    // 32-bit int gives 0, not an error or a clipped value: 1.5 is not read as 1.
    const std::vector<std::pair<std::optional<std::string>, int>> cases = {
        {" -15 ", -15}, {"120", 120}, {"1.5", 0},        {"ten", 0},
        {"{}", 0},      {"", 0},      {std::nullopt, 0}, {"99999999999", 0}};
    for (const auto& [metadata, score] : cases) {
        const FleetUserData user{.id = "u1", .metadata = metadata, .displayName = "Kate", .pirateLevel = 4};
        const Ref<FleetMemberEntryData> member =
            FleetMemberEntryData::ParseMemberData(user, FleetMemberStatusType::Admin);
        EXPECT_EQ(member->score, score) << metadata.value_or("(absent)");
        EXPECT_EQ(member->playerName, "Kate");
        EXPECT_EQ(member->state, FleetMemberStatusType::Admin);
    }

    const FleetGroupData plain{.id = "g1", .metadata = "", .name = "Gulls", .edgeCount = 2};
    EXPECT_EQ(FleetData::ParseFleetData(plain)->invasionData, nullptr);
    EXPECT_EQ(FleetData::ParseFleetData(plain)->FleetScore(), 0);

    // The fleet's score is the sum over its members, 120 + 80 = 200; the metadata holds no total.
    const FleetGroupData scored{
        .id = "g1", .metadata = R"({"invasionScores": {"u1": 120, "u2": 80}})", .name = "Gulls"};
    // A search answers with ServerGroup, a different record for the same fleet. Both forms have to
    // parse to the same score, and edgeCount becomes the member count.
    const ServerGroup searched{.id = "g1", .name = "Gulls", .metadata = *scored.metadata, .edgeCount = 3};
    EXPECT_EQ(FleetData::ParseFleetData(scored)->FleetScore(), 200);
    EXPECT_EQ(FleetData::ParseFleetData(searched)->FleetScore(), 200);
    EXPECT_EQ(FleetData::ParseFleetData(searched)->memberCount, 3);
    EXPECT_EQ(FleetData::ParseFleetData(FleetGroupData{})->memberLimit, 0);
}

TEST(FleetRewardIndexTest, TheHighestThresholdReachedWinsAndNoneReachedGivesTheFirst) {
    // The fraction is compared as a percentage, and a step counts once it is reached: 0.45 is 45,
    // past 30 and short of 60, so index 1; 0.3 just reaches 30 and gives 1 as well; 1.2 goes
    // beyond 100 and stays at the last step, 3.
    const std::vector<std::pair<float, int>> cases = {{0.45F, 1}, {0.65F, 2}, {1.2F, 3}, {0, 0}, {0.3F, 1}};
    for (const auto& [fraction, index] : cases) {
        // Out of order and made anew for each case, since the call sorts the caller's vector in
        // place. The index belongs to the sorted order, so a caller must look it up in the vector
        // after the call.
        std::vector<std::pair<std::string, int>> steps = {{"B", 30}, {"A", 0}, {"D", 100}, {"C", 60}};
        EXPECT_EQ(FleetService::FindObtainedRewardIndex(steps, fraction), index) << fraction;
        EXPECT_EQ(steps.front().first, "A");
        EXPECT_EQ(steps.back().first, "D");
    }
    // 5 percent is below the lowest step, 10, yet the answer is index 0 and not a marker for
    // nothing won.
    std::vector<std::pair<std::string, int>> high = {{"X", 10}, {"Y", 50}};
    EXPECT_EQ(FleetService::FindObtainedRewardIndex(high, 0.05F), 0);
}

TEST_F(FleetServiceTest, OnlyFieldsThatAreNullRefuseAnAnswerNotTextThatLooksLikeThem) {
    // Both patterns that refuse an answer further down stand here as words in a description.
    // Inside a JSON string they are text, not fields, so the answer has to pass.
    const std::string trickyDescription =
        ToJson(FleetGroupData{.description = R"(we write \"fleetLevel\": null and "maxCount": null)", .name = "Odd"});
    EXPECT_TRUE(fleets->IsFleetRpcResultParseable(NkResp(trickyDescription, NkError::ErrorOk), "CreateFleet"));

    const std::string nullCount = R"([{"id": "g1", "maxCount": null}])";
    EXPECT_FALSE(fleets->IsFleetRpcResultParseable(NkResp(nullCount, NkError::ErrorOk), "ListRecommendedFleets"));
    EXPECT_EQ(reports.Take("[Fleet] ListRecommendedFleets Failed.: \"maxCount\": null contained"), 1);

    // A group's metadata is JSON held as a string inside JSON, so the null sits one level deeper
    // and its quotes carry backslashes, which is how the report shows them too.
    const std::string nullLevel =
        R"({"userGroups": [{"group": {"id": "g1", "metadata": "{\"fleetLevel\": null}"}, "users": []}]})";
    EXPECT_FALSE(fleets->IsFleetRpcResultParseable(NkResp(nullLevel, NkError::ErrorOk), "GetFleetData"));
    EXPECT_EQ(reports.Take(R"(\"fleetLevel\": null contained in rpc return value. Error code: 12000000)"), 1);

    EXPECT_FALSE(fleets->IsFleetRpcResultParseable(NkResp(" \n", NkError::ErrorUnknown), "GetFleetData"));
    EXPECT_EQ(reports.Take("Empty Json returned from Nakama"), 1);
}

TEST_F(FleetServiceTest, AFounderLeadsAFleetThatOthersFindJoinAndLeave) {
    const std::string userId = LogIn();
    const Ref<FleetData> created = Create("Harbour Cats");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(player->currentFleetId, created->fleetId);
    // The answer to a founding carries no crew, which is told apart from an empty one;
    // GetFleetData fills it further down.
    EXPECT_EQ(created->members, std::nullopt);
    EXPECT_THAT(analytics->events["fleet_create"], SizeIs(1));

    // refusedText starts out false, so the count of failures is what shows that the callback ran
    // at all.
    bool refusedText = false;
    int failures = 0;
    Await(fleets->CreateFleet("harbour cats", "Again.", "ui_fleet_emblem_1", {}, [&](bool text) {
        refusedText = text;
        ++failures;
    }));
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(refusedText);
    // Take removes what it counts, so the same text can be expected once more after the next
    // refusal.
    EXPECT_EQ(reports.Take("[Fleet] CreateFleet Failed."), 1);
    EXPECT_THAT(analytics->events["fleet_filter"], IsEmpty());

    // A text that the server will not have is told apart, for the screen to say so.
    Await(fleets->CreateFleet("Bloody Gulls", "We fish.", "ui_fleet_emblem_1", {}, [&](bool text) {
        refusedText = text;
        ++failures;
    }));
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(refusedText);
    EXPECT_EQ(reports.Take("[Fleet] CreateFleet Failed."), 1);
    ASSERT_THAT(analytics->events["fleet_filter"], SizeIs(1));
    EXPECT_EQ(analytics->events["fleet_filter"].front().at("fleet_name"), "Bloody Gulls");

    const Ref<FleetData> read = Await(fleets->GetFleetData(created->fleetId));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->leaderId, userId);
    ASSERT_THAT(*read->members, SizeIs(1));
    EXPECT_EQ(read->members->front()->state, FleetMemberStatusType::Superadmin);
    ASSERT_NE(read->invasionData, nullptr);
    // A new fleet is under attack from the start, with no cooldown first, which the scoring tests
    // rely on.
    EXPECT_FALSE(read->invasionData->cooldown);
    EXPECT_EQ(read->invasionData->invasionType, 0);

    std::vector<Ref<FleetData>> found;
    Await(fleets->SearchForFleet("cats", [&](const std::vector<Ref<FleetData>>& fleetsFound) { found = fleetsFound; },
                                 {}));
    ASSERT_THAT(found, SizeIs(1));
    EXPECT_EQ(found.front()->fleetName, "Harbour Cats");
    EXPECT_EQ(found.front()->memberCount, 1);

    const Rival bob = LogInRival("bobs-token");
    // Bob joins past the service, so the player's copy of the fleet is out of date until it is
    // read again.
    Await(bob.client->JoinGroup(bob.session, created->fleetId));
    EXPECT_THAT(*Await(fleets->GetFleetData(created->fleetId))->members, SizeIs(2));

    // Only the leader may edit or remove anyone.
    EXPECT_THROW(Await(bob.client->KickGroupUsers(bob.session, created->fleetId, {userId})), ApiResponseError);
    EXPECT_THROW(
        Await(bob.client->UpdateGroup(
            bob.session,
            {.groupId = created->fleetId, .name = "Bob's", .description = "Mine", .avatarUrl = "ui_fleet_emblem_2"})),
        ApiResponseError);

    int kicked = 0;
    Await(fleets->KickUser(bob.session->UserId(), [&] { ++kicked; }, {}));
    EXPECT_EQ(kicked, 1);
    EXPECT_THAT(*Await(fleets->GetFleetData(created->fleetId))->members, SizeIs(1));

    int left = 0;
    Await(fleets->LeaveFleet([&] { ++left; }, {}));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(player->currentFleetId, "");
    EXPECT_EQ(fleets->currentFleetData, nullptr);
    EXPECT_EQ(analytics->events["fleet_leave"].back().at("type"), "normal");
    // found still holds the earlier hit, so an empty list shows both that the callback ran and
    // that the fleet is gone with its last member.
    Await(fleets->SearchForFleet("cats", [&](const std::vector<Ref<FleetData>>& fleetsFound) { found = fleetsFound; },
                                 {}));
    EXPECT_THAT(found, IsEmpty());
}

TEST_F(FleetServiceTest, TheRecommendedListOffersTheComputerFleetsAndAJoinRemembersTheFleet) {
    LogIn();
    std::vector<Ref<FleetData>> recommended;
    Await(fleets->ListRecommendedFleets([&](const std::vector<Ref<FleetData>>& list) { recommended = list; }, {}));
    // The closest in level to the player's 6 comes first.
    ASSERT_THAT(recommended, SizeIs(3));
    const Ref<FleetData> dogs = recommended.front();
    EXPECT_EQ(dogs->fleetName, "Salt Dogs");
    EXPECT_EQ(recommended.at(1)->fleetName, "Brine Wolves");
    EXPECT_GT(dogs->FleetScore(), 0);

    PassTime(60);
    Await(fleets->JoinFleet(dogs->fleetId, {}, {}));
    EXPECT_EQ(player->currentFleetId, dogs->fleetId);
    const Ref<FleetData> read = Await(fleets->GetFleetData(dogs->fleetId));
    EXPECT_EQ(read->leaderId, "captain_fleet_0");
    // Coming aboard during an attack, the player waits for the next one.
    ASSERT_TRUE(read->invasionData->blacklist);
    EXPECT_TRUE(read->invasionData->blacklist->contains(session->NakamaSessionInstance->UserId()));
}

// One of the computer fleets' captains bore the name of a rival on the duel ladder, one level apart: the same captain,
// as the player read it, at two levels.
TEST_F(FleetServiceTest, NoCaptainOfTheComputerFleetsBearsTheNameOfARivalOnTheLadder) {
    LogIn();
    std::vector<Ref<FleetData>> recommended;
    Await(fleets->ListRecommendedFleets([&](const std::vector<Ref<FleetData>>& list) { recommended = list; }, {}));
    std::set<std::string> crews;
    for (const Ref<FleetData>& fleet : recommended) {
        // A fleet's crew is read from aboard.
        PassTime(60);
        Await(fleets->JoinFleet(fleet->fleetId, {}, {}));
        const Ref<FleetData> read = Await(fleets->GetFleetData(fleet->fleetId));
        ASSERT_TRUE(read && read->members) << fleet->fleetName;
        for (const Ref<FleetMemberEntryData>& member : *read->members) {
            crews.insert(member->playerName);
        }
        Await(fleets->LeaveFleet({}, {}));
    }
    std::vector<PvpLeaderboardRecordData> rivals;
    config->pvpLeaderboardCount = 100;
    Await(Injected<PvpService>()->GetLeaderboard(
        [&](std::vector<PvpLeaderboardRecordData> rows, const std::string& /*own*/) { rivals = std::move(rows); }));
    // Both lists must have enough names in them, or comparing them would pass without proving
    // anything.
    ASSERT_THAT(crews, SizeIs(testing::Gt(3U)));
    ASSERT_THAT(rivals, SizeIs(testing::Gt(3U)));
    for (const PvpLeaderboardRecordData& rival : rivals) {
        EXPECT_FALSE(crews.contains(rival.playerName)) << rival.playerName;
    }
}

TEST_F(FleetServiceTest, AScoreCountsOnlyInItsOwnAttackAndALostScoreFailsTheSubmission) {
    LogIn();
    const Ref<FleetData> fleet = Await(fleets->GetFleetData(Create("Harbour Cats")->fleetId));
    const std::string invasionId = fleet->invasionData->invasionId;

    const Ref<FleetData> after = Await(fleets->SubmitScore(fleet->fleetId, invasionId, 340));
    EXPECT_EQ(after->FleetScore(), 340);
    // The lower score neither replaces nor adds to the higher one: 340 stays, not 100 and not 440.
    EXPECT_EQ(Await(fleets->SubmitScore(fleet->fleetId, invasionId, 100))->FleetScore(), 340);

    // Too late: refused with code 9, which the battle treats as submitted.
    PassTime(backend::FleetPeer::ATTACK_SECONDS + 1);
    EXPECT_EQ(Await(fleets->SubmitScore(fleet->fleetId, invasionId, 900))->FleetScore(), 340);

    peers.SetDown(true);
    // With the server out of reach this submission throws, unlike the late one, so a caller cannot
    // take the score for submitted.
    const Task<Ref<FleetData>> lost = fleets->SubmitScore(fleet->fleetId, invasionId, 50);
    EXPECT_THROW(Await(lost), Error);
    EXPECT_EQ(reports.Take("[Invasion] Error Submitting Invasion Score."), 1);
    peers.SetDown(false);
}

TEST_F(FleetServiceTest, AnEndedAttackRecordsTheRewardOnceWhetherToldLiveOrListed) {
    LogIn();
    const Ref<FleetData> fleet = Await(fleets->GetFleetData(Create("Harbour Cats")->fleetId));
    Await(fleets->SubmitScore(fleet->fleetId, fleet->invasionData->invasionId, 10));

    // Reading the fleet settles the attack, whose notice comes over the socket and waits in the listing too.
    PassTime(backend::FleetPeer::ATTACK_SECONDS + 5);
    Await(fleets->GetFleetData(fleet->fleetId));
    // The read settles the attack, but the result arrives as a notice over the socket, so the loop
    // has to be stepped until it is handled.
    StepUntil([&] { return !player->invasionIdForReward.empty(); });
    EXPECT_EQ(player->invasionIdForReward, fleet->invasionData->invasionId);
    EXPECT_EQ(player->invasionRewardId, "chest_a");
    EXPECT_FALSE(player->rewardCollected);
    EXPECT_EQ(saves->count, 1);

    // Marked as collected before the same notice is met again in the listing: were it applied
    // twice, the flag would fall back to false and a second save would be asked for.
    player->rewardCollected = true;
    Await(fleets->CheckPendingNotifications());
    EXPECT_TRUE(player->rewardCollected);
    EXPECT_EQ(saves->count, 1);
}

TEST_F(FleetServiceTest, AResultWhoseFleetReadFailsIsRecordedAfterTheNextRead) {
    LogIn();
    const Ref<FleetData> fleet = Await(fleets->GetFleetData(Create("Harbour Cats")->fleetId));
    const InvasionCompleteNotificationData result{
        .invasionId = fleet->invasionData->invasionId, .fleetId = fleet->fleetId, .userScore = 10, .fleetScore = 10};
    fleets->currentFleetData = nullptr;

    // One failure is injected, so the read that the handler starts gets the 500 and the later one
    // reaches the server's own answer.
    peers.Inject({.path = "/game/rpc/list_user_groups", .times = 1, .answer = backend::Response::Text("busy", 500)});
    fleets->HandleInvasionRewardNotification(ToJson(result));
    StepUntil([&] { return reports.Take("[Fleets] GetFleetData Failed.") == 1; });
    EXPECT_EQ(player->invasionIdForReward, "");

    // The result was not lost with the failed read: the next good one records it without a second
    // notice.
    Await(fleets->GetFleetData(fleet->fleetId));
    EXPECT_EQ(player->invasionIdForReward, result.invasionId);
    EXPECT_EQ(player->invasionRewardId, "chest_a");
}

TEST_F(FleetServiceTest, ALiveKickIsNotAppliedAgainToTheNextFleet) {
    LogIn();
    const Rival leader = LogInRival("leaders-token");
    const std::string body = R"({"name": "Tide Riders", "description": "Ours.", "avatarUrl": "ui_fleet_emblem_4"})";
    const auto group = FromJson<FleetGroupData>(Await(leader.client->Rpc(leader.session, "create_group", body)));
    Await(fleets->JoinFleet(*group.id, {}, {}));
    Await(fleets->GetFleetData(*group.id));

    const EventRecorder<std::string> kicks{"fleet_player_kicked_from_fleet"};
    Await(leader.client->KickGroupUsers(leader.session, *group.id, {session->NakamaSessionInstance->UserId()}));
    StepUntil([&] { return !kicks.ids.empty(); });
    // The stored cursor marks how far the notices have been handled. It must be set before the
    // next check, or the listing could start from before the kick.
    StepUntil([&] { return !player->notificationListCacheableCursor.empty(); });
    EXPECT_EQ(player->currentFleetId, "");
    EXPECT_THAT(player->messages, SizeIs(1));
    EXPECT_EQ(player->messages.front()->templateId, "fleetKickMessage");

    const Ref<FleetData> next = Create("Second Wind");
    // Were the old kick applied again, it would throw the player out of Second Wind, add a second
    // message and raise a second event, so all three are checked.
    Await(fleets->CheckPendingNotifications());
    EXPECT_EQ(player->currentFleetId, next->fleetId);
    EXPECT_THAT(player->messages, SizeIs(1));
    EXPECT_THAT(kicks.ids, SizeIs(1));
}

TEST_F(FleetServiceTest, AnUnreadableResultInTheListingKeepsTheNoticesAfterIt) {
    LogIn();
    Create("Harbour Cats");
    ASSERT_NE(player->currentFleetId, "");
    // The first notice carries a result cut off in mid-JSON, the second is a kick. Both come in
    // one answer, so the kick is handled only if the first one's failure does not end the loop.
    peers.Inject(
        {.path = "/game/call/notifications.list", .times = 1, .answer = backend::Response::Json(R"({"notifications": [
                      {"id": "n1", "code": 1, "content": "{\"fleetScore\": "},
                      {"id": "n2", "code": 2, "content": "{}"}], "cacheableCursor": "n2"})")});
    Await(fleets->CheckPendingNotifications());
    EXPECT_EQ(reports.Take("Unreadable invasion result"), 1);
    // The cursor moves past the damaged notice too, so the next listing does not begin with it
    // again.
    EXPECT_EQ(player->notificationListCacheableCursor, "n2");
    EXPECT_EQ(player->currentFleetId, "") << "the kick behind the damaged result";
    EXPECT_THAT(player->messages, SizeIs(1));
}

TEST_F(FleetServiceTest, StartUpGoesOnWhenTheNoticesCannotBeListed) {
    LogIn();
    player->currentFleetId = "";
    peers.SetDown(true);
    int successes = 0;
    Await(fleets->InitializeProfile([&] { ++successes; }, {}));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(reports.Take("[Fleets] InitializeProfile Pending Notifications Failed."), 1);
    peers.SetDown(false);
}

/// The fleet as the server would answer a read, with its invasion's JSON in the metadata.
std::string FleetAnswer(const std::string& invasionJson) {
    // The metadata takes the invasion's JSON as a string, so ToJson escapes it and the reader has
    // to parse twice.
    GetFleetDataResponse answer;
    answer.userGroups.push_back({.group = {.id = "g1", .metadata = invasionJson, .name = "Gulls"}});
    return ToJson(answer);
}

TEST_F(FleetServiceTest, TheInvasionStateFollowsTheFleetTheBlacklistAndTheReward) {
    const std::string me = LogIn();
    Injected<FleetInvasionSystem> invasions;
    const auto state = [&](const std::string& invasionJson) {
        auto fleet = MakeRef<FleetData>();
        if (!invasionJson.empty()) {
            fleet->invasionData = MakeRef<FleetInvasionEntryData>(FromJson<FleetInvasionEntryData>(invasionJson));
        }
        return invasions->GetFleetDataState(fleet);
    };
    EXPECT_EQ(invasions->GetFleetDataState(nullptr), FleetInvasionState::NotInFleet);
    EXPECT_EQ(state(""), FleetInvasionState::InitialCooldown);
    // invasionType -1 with a cooldown is the wait before the first attack; without the cooldown
    // the same type counts as an attack under way.
    EXPECT_EQ(state(R"({"invasionType": -1, "cooldown": true})"), FleetInvasionState::InitialCooldown);
    EXPECT_EQ(state(R"({"invasionType": -1})"), FleetInvasionState::InvasionActive);
    // The user id is spliced in between two raw strings as a key of the blacklist, which bars this
    // player while the fleet's attack goes on.
    EXPECT_EQ(state(R"({"invasionType": 0, "blacklist": {")" + me + R"(": true}})"),
              FleetInvasionState::InvasionActiveButUnavailable);
    // A reward waits when four things hold: the cooldown runs, the recorded invasion id is the
    // fleet's, a blacklist is present without the player in it, and the reward is not yet
    // collected. The checks below start from this entry and change one condition at a time.
    const std::string cooling = R"({"invasionType": 0, "invasionId": "i1", "cooldown": true, "blacklist": {}})";
    EXPECT_EQ(state(cooling), FleetInvasionState::Cooldown);
    player->invasionIdForReward = "i1";
    EXPECT_EQ(state(cooling), FleetInvasionState::CooldownWithReward);
    // An answer without a blacklist, or one that names the player, has nothing for them to collect.
    EXPECT_EQ(state(R"({"invasionType": 0, "invasionId": "i1", "cooldown": true})"), FleetInvasionState::Cooldown);
    EXPECT_EQ(
        state(R"({"invasionType": 0, "invasionId": "i1", "cooldown": true, "blacklist": {")" + me + R"(": true}})"),
        FleetInvasionState::Cooldown);
    player->rewardCollected = true;
    EXPECT_EQ(state(cooling), FleetInvasionState::Cooldown);
}

TEST_F(FleetServiceTest, AnExpiredInvasionIsReadAgainUntilTheServerHasMovedOn) {
    LogIn();
    // g1 stands only in the injected answers, so the id is set by hand instead of by joining.
    player->currentFleetId = "g1";
    const std::int64_t now = Time::UtcNow().ToUnixSeconds();
    const auto answerWith = [&](const std::string& invasionJson, int times) {
        peers.Inject({.path = "/game/rpc/list_user_groups",
                      .times = times,
                      .answer = backend::Response::Text(FleetAnswer(invasionJson), 200)});
    };
    // An attack that ended ten seconds ago, answered twice: once for the read in this test and
    // once for the refresh that Execute starts.
    answerWith(R"({"invasionType": 0, "invasionId": "i1", "invasionResetTs": )" + std::to_string(now - 10) + "}", 2);
    Injected<FleetInvasionSystem> invasions;
    invasions->Initialize();
    const EventRecorder<FleetInvasionState> changes{"fleet_invasion_state_changed"};
    fleets->currentFleetData = Await(fleets->GetFleetData("g1"));

    // The first frame takes the fleet's state; the next finds that it has run out.
    invasions->Execute();
    EXPECT_EQ(invasions->fleetInvasionState, FleetInvasionState::InvasionActive);
    invasions->Execute();
    EXPECT_EQ(invasions->fleetInvasionState, FleetInvasionState::TimeExpired);
    StepUntil([&] { return !invasions->executingRefresh; });
    // The same old answer: look again in five seconds.
    EXPECT_FLOAT_EQ(invasions->refreshCountdownTime, FleetInvasionSystem::REFRESH_FLEET_DATA_INTERVAL_SECONDS);
    EXPECT_EQ(peers.Requests("/game/rpc/list_user_groups").size(), 2u);

    // The next attack, which looks just like the last one but has not run out.
    answerWith(R"({"invasionType": 0, "invasionId": "i2", "invasionResetTs": )" + std::to_string(now + 3600) + "}", 1);
    // Setting the countdown to zero saves waiting out the interval; the next Execute then starts a
    // new refresh.
    invasions->refreshCountdownTime = 0;
    invasions->Execute();
    StepUntil([&] { return !invasions->executingRefresh; });
    invasions->Execute();
    EXPECT_EQ(invasions->fleetInvasionState, FleetInvasionState::InvasionActive);
    EXPECT_EQ(changes.values.back(), FleetInvasionState::InvasionActive);
    // Its analytics event needs the whole game's records, which this fixture lacks.
    reports.Take("RuntimeCurrencyData");
}

}  // namespace
}  // namespace brinehold
