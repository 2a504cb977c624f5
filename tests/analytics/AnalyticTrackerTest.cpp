/*
 * Calls the static methods of AnalyticTracker inside a running game and checks the events that
 * arrive at the player's backend. An event takes values from the game's records and counters as
 * they stand when it is tracked, so tests set those first. Sent then waits for the upload queue to
 * empty and returns one key of the delivered events in order, without using them up. The running
 * game sends events of its own, and tests of such events pick out theirs by value or by looking at
 * the last few.
 */
#include "analytics/AnalyticTracker.h"

#include <algorithm>

#include "analytics/client/GA.h"
#include "analytics/testing/IssueTester.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "island/loading/LevelLoaderSystem.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online/pvp/PvpService.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/Node.h"
#include "sea/battles/SkirmishSystem.h"
#include "support/AnalyticsSinkReader.h"
#include "support/GameTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

class AnalyticTrackerTest : public GameTest {
protected:
    /// The value of `key` in each delivered event of that name; "-" where the event lacks the key.
    Texts Sent(const std::string& event, const std::string& key) {
        // Events leave through a queue, so reading before it is empty could miss the latest ones.
        // The game runs on during this wait.
        player.WaitUntil("the upload", [] { return !analytics::GA::HasPendingEvents(); });
        Texts values;
        for (const JsonValue& payload : AnalyticsSinkReader(player.Backend()).Payloads(event)) {
            // ToString makes numbers and strings comparable as text, so a check here does not tell
            // 17 from "17". A key that is present with a null value gives "null", not "-".
            values.push_back(payload.Contains(key) ? payload[key].ToString() : "-");
        }
        return values;
    }

    // Asks the service at each call, so a test that reloads gets the record in use afterwards. The
    // pointer is not checked, so player data must be loaded.
    RuntimePlayerData& PlayerRecord() { return *Get<RuntimePlayerDataService>().GetRuntimePlayerData(); }
};

TEST_F(AnalyticTrackerTest, TheTesterSendsItsSetOncePerSecondOfGameTime) {
    const Handle<Node> tester = Node::Create("tester");
    tester->AddScript<IssueTester>();
    // Two and a half seconds hold two full seconds, hence two sets.
    player.Wait(2.5);
    // Destroyed before the first Sent, whose waiting would otherwise give the tester time for a
    // third set.
    tester->Destroy();
    // The game sends loadouts of its own; the tester's are the "defensive" ones.
    EXPECT_EQ(std::ranges::count(Sent("loadout", "type"), std::string("defensive")), 2);
    EXPECT_EQ(Sent("leave_zone", "zone_id").size(), 2U);
}

TEST_F(AnalyticTrackerTest, EventsCarryASnapshotOfThePlayerAlsoAfterAReload) {
    player.Reload();
    // Written after the reload, so the values land in the record from which the next event takes
    // its snapshot.
    PlayerRecord().pvpTrophieCount = 17;
    PlayerRecord().currentSkirmishLevelId = "skirmish_7";
    AnalyticTracker::FillOrder("wood", 3, "dock_0");

    EXPECT_THAT(Sent("econ_spend", "trophy"), ElementsAre("17"));
    EXPECT_THAT(Sent("econ_spend", "level_id"), ElementsAre("skirmish_7"));
    EXPECT_THAT(Sent("econ_spend", "br_lvl"), ElementsAre("0"));
    const Texts reloads = Sent("load_funnel", "reload");
    // The first event belongs to the original launch and the last to the reload, so the mark must
    // differ between them.
    EXPECT_EQ(reloads.front(), "False");
    EXPECT_EQ(reloads.back(), "True");
    EXPECT_THAT(Sent("load_funnel", "history").front(), testing::StartsWith(R"([{"step_name":"start",)"));
}

TEST_F(AnalyticTrackerTest, PingsTellThePlayTimeAndOnlyFreshStartsCountAsGames) {
    // Pings come at 20 and 40 seconds of play, and 42 ends well before the third.
    player.Wait(42);
    // Pausing and returning sends a second start event of type "midg". The game index stays at 1,
    // since this is the same game going on.
    Slot<FrameLoop>().NotifyPause(true);
    Slot<FrameLoop>().NotifyPause(false);

    EXPECT_THAT(Sent("ping", "duration"), ElementsAre("20", "40"));
    EXPECT_THAT(Sent("start", "type"), ElementsAre("newg", "midg"));
    EXPECT_THAT(Sent("start", "game_index"), ElementsAre("1", "1"));
}

TEST_F(AnalyticTrackerTest, ChatIsCountedInCharactersUntilItIsReset) {
    AnalyticTracker::TrackPvpMessageSent("ahoy", false);
    // The first letter takes two bytes in UTF-8 but counts once, so 4 and 5 characters make 9,
    // where bytes would give 10. A rejected message still adds to the length.
    AnalyticTracker::TrackPvpMessageSent("ça va", true);
    AnalyticTracker::SendPvpChatStatisticsEvent();
    AnalyticTracker::ResetMessageStats();
    AnalyticTracker::SendPvpChatStatisticsEvent();

    EXPECT_THAT(Sent("chat_statistic", "length"), ElementsAre("9", "0"));
    EXPECT_THAT(Sent("chat_statistic", "rejected"), ElementsAre("1", "0"));
}

TEST_F(AnalyticTrackerTest, RewardsOfOneObjectAreAddedUp) {
    // "wood_0" appears twice and must be sent once with 3 + 2 = 5. The objects keep the order in
    // which they first appear.
    const std::vector<Loot> rewards = {
        {.objectId = "wood_0", .amount = 3}, {.objectId = "sc_0", .amount = 1}, {.objectId = "wood_0", .amount = 2}};
    AnalyticTracker::TrackQuest("task_complete", "chapter_1", "quest_1", "task_1", 1, rewards);
    // The overload with a TaskType feeds quest_funnel, while the one above feeds chapter. Of these
    // two steps only "collect" lists the rewards, although both are given the same ones.
    AnalyticTracker::TrackQuest("progress", TaskType::MergeObject, "Logs", "quest_1", 5, 10, rewards);
    AnalyticTracker::TrackQuest("collect", TaskType::MergeObject, "Logs", "quest_1", 5, 10, rewards);

    EXPECT_THAT(Sent("chapter", "rewards"), ElementsAre(R"({"wood_0":5,"sc_0":1})"));
    EXPECT_THAT(Sent("quest_funnel", "rewards"), ElementsAre("", R"({"wood_0":5,"sc_0":1})"));
}

TEST_F(AnalyticTrackerTest, LeavingAZoneReportsItsCountersOnce) {
    // 12.5 has an exact binary form, so its text is "12.5" without rounding digits.
    AnalyticTracker::Counters().zone.DamageDealt = 12.5F;
    AnalyticTracker::Counters().zone.destroyedEnemies["raider"] = 2;
    AnalyticTracker::SendLeaveZoneEvent("zone", 50, 100);
    // The same call again shows that sending clears the zone's counters: the damage is back to 0
    // and the enemy list is empty.
    AnalyticTracker::SendLeaveZoneEvent("zone", 50, 100);

    EXPECT_THAT(Sent("leave_zone", "damage_dealt"), ElementsAre("12.5", "0"));
    EXPECT_THAT(Sent("leave_zone", "destroyed_enemies"), ElementsAre(R"({"raider":2})", "{}"));
}

TEST_F(AnalyticTrackerTest, BattlesShareOneNumberingAndFortsCountTheirAttempts) {
    const auto stronghold = MakeRef<StrongholdAnalyticsState>();
    // The event's fort_level is "fort_2" after this index, not "fort_5" after the id of the
    // skirmish set below.
    stronghold->SelectedDifficultyIndex = 2;
    stronghold->SelectedDifficulty = MakeRef<StrongholdDifficultyData>();
    stronghold->SelectedDifficulty->SkirmishData = MakeRef<SkirmishData>();
    stronghold->SelectedDifficulty->SkirmishData->id = "fort_5";
    Get<SkirmishSystem>().StrongholdAnalyticsState = stronghold;

    // The skirmish takes number 1, so the first fort battle gets 2. Winning keeps the number of
    // its own entry, and the next entry gets 3.
    AnalyticTracker::TrackSkirmish("enter", "skirmish_1");
    AnalyticTracker::SendStrongholdEvent("enter");
    AnalyticTracker::SendStrongholdEvent("win", {{"sc_0", 4}});
    AnalyticTracker::SendStrongholdEvent("enter");

    EXPECT_THAT(Sent("fort_battle", "unique_id"), ElementsAre("2", "2", "3"));
    // Attempts are counted for the fort alone: the entry and its win are attempt 1, the second
    // entry is attempt 2.
    EXPECT_THAT(Sent("fort_battle", "level_index"), ElementsAre("1", "1", "2"));
    EXPECT_THAT(Sent("fort_battle", "fort_level"), testing::Each("fort_2"));
    // Revives are known only when a battle ends, so the two entries lack the key altogether.
    EXPECT_THAT(Sent("fort_battle", "revives"), ElementsAre("-", "0", "-"));
    // Here rewards are a list of Key and Value pairs, unlike the single object that the quest
    // events send.
    EXPECT_EQ(Sent("fort_battle", "rewards").at(1), R"([{"Key":"sc_0","Value":4}])");
}

TEST_F(AnalyticTrackerTest, TheEndOfAPvpBattleTellsWhatWasLeftOfTheOpponent) {
    // The remaining health is set before the first call, yet that event reports 0, because without
    // an opponent's profile the value is not used.
    PlayerRecord().pvpOpponentHealthRemaining = 7.5F;
    AnalyticTracker::TrackPvpBattleEnd("defeat", "match");
    const auto opponent = MakeRef<RuntimeProfileData>();
    opponent->id = "rival";
    opponent->shipLevelId = "ship_level_2";
    Get<PvpService>().currentOpponentProfileData = opponent;
    AnalyticTracker::TrackPvpBattleEnd("defeat", "match");

    EXPECT_THAT(Sent("pvp_battle", "o_id"), ElementsAre("null", "rival"));
    EXPECT_THAT(Sent("pvp_battle", "o_health_left"), ElementsAre("0", "7.5"));
}

TEST_F(AnalyticTrackerTest, InvasionStepsNeedAFleetAndCarryTheirOwnKeys) {
    // Without a fleet this step sends nothing, so the two events below both come from the later
    // calls.
    AnalyticTracker::InvasionEvent("click");
    const auto fleet = MakeRef<FleetData>();
    fleet->invasionData = MakeRef<FleetInvasionEntryData>();
    // The total score is the sum over the members, 30 + 12 = 42, and goes out with both steps.
    fleet->invasionData->invasionScores = {{"anne", 30}, {"mary", 12}};
    // Resting between invasions for a while yet, so that nobody reads the fleet again or is told of an attack.
    fleet->invasionData->invasionResetTs = 2'000'000'000;
    fleet->invasionData->cooldown = true;
    Get<FleetService>().currentFleetData = fleet;
    // The chest id is read from the player's record, and only the claim carries it. The opened
    // popup has its entry type instead.
    PlayerRecord().invasionRewardId = "chest";
    AnalyticTracker::InvasionEvent("popup_open", "zone");
    AnalyticTracker::InvasionEvent("claim");

    EXPECT_THAT(Sent("invasion_battle", "entry_type"), ElementsAre("zone", "-"));
    EXPECT_THAT(Sent("invasion_battle", "wave_completed"), ElementsAre("-", "0"));
    EXPECT_THAT(Sent("invasion_battle", "chest_id"), ElementsAre("-", "chest"));
    EXPECT_THAT(Sent("invasion_battle", "total_invasion_score"), testing::Each("42"));
}

TEST_F(AnalyticTrackerTest, AnIslandIsCountedWhenItIsLeft) {
    // Leaving sends both the list of items on the island and the "exit" that follows the "enter"
    // sent when the island was loaded.
    Get<LevelLoaderSystem>().UnloadAndSaveLevel(true);

    // The payload is itself JSON kept as text, so the count of six is searched for as a substring.
    EXPECT_THAT(Sent("grid_item_list", "payload"), testing::Contains(testing::HasSubstr(R"("wood_0":6)")));
    EXPECT_THAT(Sent("level_details", "type"), ElementsAre("enter", "exit"));
}

TEST_F(AnalyticTrackerTest, AReloadMarksTheRestOfItsFunnelAndAStartBeginsAnother) {
    // The sequence holds a launch, a reload within it and a second launch, to show what a "start"
    // resets.
    for (const auto& [type, step] : std::vector<std::pair<std::string, int>>{
             {"start", 0}, {"initial_load", 1}, {"reload_start", 1}, {"reload_unload", 2}, {"start", 0}}) {
        AnalyticTracker::SendLoadFunnel(type, "0101", step, "0.5");
    }
    // The game's own loading has already sent funnel events, so only the last five belong to this
    // test. The parameter is a copy, which keeps both iterators in the same vector.
    const auto lastFive = [](Texts values) { return Texts(values.end() - 5, values.end()); };

    EXPECT_THAT(lastFive(Sent("load_funnel", "reload")), ElementsAre("False", "False", "True", "True", "False"));
    Texts lengths;
    for (const std::string& history : lastFive(Sent("load_funnel", "history"))) {
        // The history is JSON text that grows by one step per event, 1 to 4, and begins again at 1
        // with the next "start".
        lengths.push_back(std::to_string(JsonValue::Parse(history).Size()));
    }
    EXPECT_THAT(lengths, ElementsAre("1", "2", "3", "4", "1"));
    // Step 0 is left out of its history entry, while step 1 is written.
    EXPECT_EQ(lastFive(Sent("load_funnel", "history")).at(1),
              R"([{"step_name":"start","dtime":"0.5"},{"step_name":"initial_load","step":1,"dtime":"0.5"}])");
    const Texts sessions = lastFive(Sent("load_funnel", "session_instance"));
    EXPECT_THAT(sessions.at(0), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    // The reload keeps the session of its launch, so the first four share one id, and the second
    // "start" draws a new one.
    EXPECT_THAT(Texts(sessions.begin(), sessions.end() - 1), testing::Each(sessions.at(0)));
    EXPECT_NE(sessions.back(), sessions.at(0));
}

TEST_F(AnalyticTrackerTest, HowTheGameWasOpenedAndTheSpareEventsHaveTheirShape) {
    // A duration of 0 is sent as null, while 2.5 goes out as it is.
    AnalyticTracker::SendNotificationOpenEvent("open", "", "", 0);
    AnalyticTracker::SendNotificationOpenEvent("open", "chest", "n_7", 2.5F);
    AnalyticTracker::SendTaskEvent("complete", "task_3", "sc_0", 40);
    AnalyticTracker::SendMissionEvent("mission_1", "done", "zone_level_1_rev", "2");
    // The game reports its own opening at every return to the foreground; these are the last two.
    const auto lastTwo = [this](const std::string& key) {
        const Texts values = Sent("notification_login", key);
        return Texts(values.end() - 2, values.end());
    };

    EXPECT_THAT(lastTwo("notification_category"), ElementsAre("null", "chest"));
    EXPECT_THAT(lastTwo("notification_id"), ElementsAre("null", "n_7"));
    EXPECT_THAT(lastTwo("duration"), ElementsAre("null", "2.5"));
    EXPECT_THAT(Sent("task", "amount"), ElementsAre("40"));
    // The two mission keys are spelled in different styles, and the check holds them to exactly
    // that spelling.
    EXPECT_THAT(Sent("mission", "mission_Id"), ElementsAre("mission_1"));
    EXPECT_THAT(Sent("mission", "missionStep"), ElementsAre("2"));
}

TEST_F(AnalyticTrackerTest, FittingsAreNumberedAcrossBothListsAndAnUnknownOneHasNoType) {
    // With both lists empty the result is the text "null", not an empty object.
    EXPECT_EQ(AnalyticTracker::GetEquipmentData({}, {}), "null");
    const JsonValue slots =
        JsonValue::Parse(AnalyticTracker::GetEquipmentData({{"weapon_0_rarity_0", 3}}, {{"lost_figurehead", 1}}));
    // The number given with each fitting is its level. Numbering runs on from the first list into
    // the second, so the figurehead becomes slot_1 and not a second slot_0.
    EXPECT_EQ(slots["slot_0_level"].ToString(), "3");
    EXPECT_THAT(slots["slot_0_type"].ToString(), testing::MatchesRegex("[0-2]"));
    EXPECT_EQ(slots["slot_1_id"].ToString(), "lost_figurehead");
    // An id without data keeps its slot and its id, and only its type is null.
    EXPECT_EQ(slots["slot_1_type"].ToString(), "null");
}

TEST_F(AnalyticTrackerTest, AnEventThatCannotBeBuiltIsReportedAndLost) {
    // There is no fleet here, so building the event fails. The call still returns normally, one
    // report names the missing data, and nothing reaches the backend later.
    AnalyticTracker::FleetCreate();

    EXPECT_EQ(reports.Take("FleetData"), 1);
    EXPECT_THAT(Sent("fleet_create", "fleet_id"), testing::IsEmpty());
}

}  // namespace
}  // namespace brinehold
