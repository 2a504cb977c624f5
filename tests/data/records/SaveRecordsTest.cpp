/*
 * Pins the saved form of the player's records and the comparisons made on them. Records are
 * written with ToJson and read back with FromJson, often against literal JSON, so key names, key
 * order and which members are left out are all part of what is checked. The later tests compare
 * profiles and look up crew members held through Ref handles, where equality goes by content and
 * not by handle.
 */
#include <limits>

#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeChestMissionsProgressionData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeShipData.h"
#include "platform/json/Json.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

using SaveRecordsTest = ApplicationTest;

// Goes through the same option in all tests, leaving default values out, so that the expected
// strings stay comparable.
template <class Record>
std::string Saved(const Record& record) {
    return ToJson(record, {.omitDefaults = true});
}

// Everything but the two ids is fixed, so two members built with the same ids have equal content
// while being separate objects.
Ref<RuntimePlayerCrewMemberData> Pirate(const std::string& id, std::uint64_t uniqueId) {
    return MakeRef<RuntimePlayerCrewMemberData>(id, uniqueId, "", "", 30, std::vector<std::string>(), 0);
}

Ref<RuntimeShipEquipmentData> Piece(const std::string& id, std::uint64_t uniqueId, int level) {
    return MakeRef<RuntimeShipEquipmentData>(id, uniqueId, level, "deck");
}

TEST_F(SaveRecordsTest, NewRecordsWriteOnlyWhatTheyStartWith) {
    EXPECT_EQ(Saved(RuntimeCurrencyData()), "{}");
    // What is left out is judged by the type's zero value, not by the member's starting value:
    // containedAmount starts at -1 and is written. Lists and positions that exist are written even
    // when empty.
    EXPECT_EQ(Saved(RuntimeGridObjectData()), R"({"containedAmount":-1,"crewMembers":[],"shipment":[]})");
    EXPECT_EQ(Saved(RuntimeZoneObjectData()),
              R"({"worldPos":{},"AISpawnPos":{},"tribeOriginPosition":{},"tribeDestinationPosition":{}})");
    EXPECT_EQ(Saved(RuntimeChaptersProgressionData()),
              R"({"completedChapters":[],"chaptersWaitingToStart":[],"chaptersWaitingForTheTasks":[]})");
    EXPECT_EQ(Saved(RuntimeShipComponentData()), R"({"id":"","type":"","level":""})");
    EXPECT_THAT(Saved(RuntimeShipData()),
                testing::StartsWith(R"({"PreviousPosition":{},"PreviousRotation":{},"Active)"));
}

// Because 0 is left out on writing, reading finds no containedAmount and keeps the starting value
// of -1. Code that loads a save can't tell an emptied container from one whose amount was never
// set.
TEST_F(SaveRecordsTest, AnEmptyContainerComesBackAsUnset) {
    RuntimeGridObjectData barrel;
    barrel.containedAmount = 0;
    EXPECT_EQ(FromJson<RuntimeGridObjectData>(Saved(barrel)).containedAmount, -1);
}

// Saves written before the words could wait for the Tasks have no such list: they read as waiting for nothing.
TEST_F(SaveRecordsTest, TheChaptersWaitingForTheTasksAreKeptAndAnOlderSaveWaitsForNone) {
    // Strict reading is used so that the test shows the absent list to be acceptable even then.
    const auto older = FromJson<RuntimeChaptersProgressionData>(
        R"({"completedChapters":["chapter_A"],"chaptersWaitingToStart":["chapter_B"]})", "chapters", {.strict = true});
    EXPECT_THAT(older.completedChapters, ElementsAre("chapter_A"));
    EXPECT_THAT(older.chaptersWaitingToStart, ElementsAre("chapter_B"));
    EXPECT_TRUE(older.chaptersWaitingForTheTasks.empty());

    RuntimeChaptersProgressionData record;
    record.chaptersWaitingForTheTasks = {"chapter_camp_2", "chapter_tobias_1"};
    EXPECT_THAT(FromJson<RuntimeChaptersProgressionData>(Saved(record)).chaptersWaitingForTheTasks,
                ElementsAre("chapter_camp_2", "chapter_tobias_1"));
}

// The record is read strictly and must be written back as the identical string, which fixes the
// order and exact spelling of the keys, "postion" included. The uniqueId is the largest unsigned
// 64-bit number and would lose digits if it passed through a double. The fraction of a second in
// the date has to survive too.
TEST_F(SaveRecordsTest, ALevelKeepsItsDiskForm) {
    const std::string saved =
        R"({"levelId":"camp","date":"2024-03-01T10:00:00.25Z","runtimeGridObjects":[{"x":2,"id":"depot",)"
        R"("uniqueId":18446744073709551615,"orderList":[],"currentOrderState":3,"containedAmount":4,"currentOrder":)"
        R"({"Requirements":[{"ItemGameId":"log","RequiredAmount":2,"FilledAmount":2,"IsCompleted":true}]},)"
        R"("crewMembers":[],"shipment":[{"objectId":"log","amount":3}]}],"runtimeZoneObjects":[],)"
        R"("runtimeCrewObjectData":[{"id":"cook","postion":{"y":2.5}}],"mapForeground":"AQID"})";
    EXPECT_EQ(Saved(FromJson<RuntimeLevelData>(saved, "level", {.strict = true})), saved);
}

// The slot and bag keys and taskType are saved as names, while CurrentMissionState and missionType
// are saved as numbers. Renaming the former or renumbering the latter would change how an existing
// save is read.
TEST_F(SaveRecordsTest, MissionsNameTheirKeysAndTaskTypesButNumberTheRest) {
    const std::string saved =
        R"({"slots":{"PvP":{"CurrentMissionState":1,"taskData":{"id":"duel","taskType":"DestroyShipsPvP",)"
        R"("requiredTasks":[]},"runtimeTaskData":{"rewards":[],"missionType":2}}},"taskBag":{"Forts":["raid"]},)"
        R"("completedTaskBag":{}})";
    EXPECT_EQ(Saved(FromJson<RuntimeChestMissionsProgressionData>(saved)), saved);
}

TEST_F(SaveRecordsTest, ThePlayerKeepsThePvpMarkersButNotTheCountersOfThisRun) {
    RuntimePlayerData player;
    player.deathCounter = 2;
    player.availableLandHealers = 1;
    player.pvpLastMatchId = "match";
    player.autoInvadeIslandsRemainingTimes = {{"isle", 0}};
    // Called after pvpLastMatchId was set, this replaces "match" with an empty string, which is
    // still written out, unlike the unset playerName.
    player.SetDefaultPvpValues();

    const std::string saved = Saved(player);
    EXPECT_THAT(saved, HasSubstr(R"("pvpLastMatchId":"")"));
    EXPECT_THAT(saved, Not(HasSubstr("playerName")));
    const auto loaded = FromJson<RuntimePlayerData>(saved);
    // The markers are the extreme float values and must come back exactly, since they are compared
    // for equality.
    EXPECT_EQ(loaded.pvpBattleTimeRemaining, std::numeric_limits<float>::lowest());
    EXPECT_EQ(loaded.pvpOpponentHealthRemaining, std::numeric_limits<float>::max());
    // A zero inside a map is kept, whereas a member that is zero is left out.
    EXPECT_THAT(loaded.autoInvadeIslandsRemainingTimes, ElementsAre(Pair("isle", 0)));
    // The counters were set to 2 and 1 above, so 0 shows that they are not part of the save.
    EXPECT_EQ(loaded.deathCounter, 0);
    EXPECT_EQ(loaded.availableLandHealers, 0);
    EXPECT_FALSE(loaded.starterPackEndTime);
}

// Both profiles hold the same equipment and crew in different orders. Two members share the id
// "A", so ids alone can't settle the order and uniqueId has to be compared as well. The differing
// trophyCount must affect neither equality nor the hash.
TEST_F(SaveRecordsTest, ProfilesDifferByShipAndCrewButNotByOrderOrTrophies) {
    RuntimeProfileData uploaded;
    uploaded.equipments = {Piece("mortar", 1, 3), Piece("cannon", 2, 5)};
    uploaded.crewMembers = {Pirate("B", 1), Pirate("A", 9), Pirate("A", 2)};
    RuntimeProfileData current;
    current.equipments = {Piece("cannon", 2, 5), Piece("mortar", 1, 3)};
    current.crewMembers = {Pirate("A", 2), Pirate("B", 1), Pirate("A", 9)};
    current.trophyCount = 50;

    EXPECT_TRUE(uploaded.Equals(current));
    EXPECT_EQ(uploaded.GetHashCode(), current.GetHashCode());
    EXPECT_THAT(uploaded.GetShipEquipmentList(), ElementsAre(Pair("cannon", 5), Pair("mortar", 3)));
    // Still 9, the second member as assigned above: comparing and hashing must not reorder the
    // profile's own list.
    EXPECT_EQ(uploaded.crewMembers.at(1)->uniqueId, 9u);
    EXPECT_TRUE(uploaded.GetShipFigureheadList().empty());

    // One difference per entry, so a failure points at the part of the comparison that was
    // overlooked.
    const std::function<void(RuntimeProfileData&)> changes[] = {
        [](auto& profile) { profile.shipSailsId = "silk"; },
        [](auto& profile) { profile.shipFigurehead = Piece("mermaid", 7, 0); },
        [](auto& profile) { profile.equipments.at(0)->Level += 1; },
        [](auto& profile) { profile.crewMembers.at(0)->fusionLevel += 1; },
        [](auto& profile) { profile.crewMembers.pop_back(); },
    };
    for (const auto& change : changes) {
        // The lists hold Ref handles, so a plain copy could share its pieces with `current`, and
        // raising a level would alter both. The round trip through JSON gives the copy its own
        // objects.
        RuntimeProfileData changed = CloneThroughJson(current);
        change(changed);
        EXPECT_FALSE(uploaded.Equals(changed)) << ToJson(changed);
    }
}

TEST_F(SaveRecordsTest, ACrewMemberIsKnownByBothIds) {
    RuntimeCrewData crew;
    crew.shipCrewSize = 1;
    crew.activeCrewMembers = {Pirate("A", 1), Pirate("B", 2)};
    // A freshly built member is found, so the match is made on the ids and not on the object
    // itself.
    EXPECT_TRUE(crew.IsCrewMemberActive(Pirate("B", 2)));
    // "A" and 2 both occur in the crew, but on different members, and therefore do not match as a
    // pair.
    EXPECT_FALSE(crew.IsCrewMemberActive("A", 2));
    EXPECT_FALSE(crew.IsCrewMemberInDepot("A", 1));
    // Two active members on a ship for one would give 1 - 2 = -1; the result is held at 0.
    EXPECT_EQ(crew.AvailableSpacesOnShip(), 0);

    // The null entry stands first, so the search has to report it once and go on to reach "A".
    crew.availableCrewMembers = {nullptr, Pirate("A", 1)};
    EXPECT_TRUE(crew.IsCrewMemberAvailable("A", 1));
    EXPECT_EQ(reports.Take("NullCrewMemberException"), 1);
}

}  // namespace
}  // namespace brinehold
