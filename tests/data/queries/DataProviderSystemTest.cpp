/*
 * Loads small JSON tables through the fixture and checks what the lookups on `data` answer,
 * including which row wins a tie, where a range ends, and whether an absent row gives null, an
 * empty value, a report or a ContentError. A test fills its tables first, then may change the
 * shared `progression`, `player`, `config` or `database` that the queries also depend on, so the
 * order of statements inside a test matters. Random queries are drawn repeatedly through Outcomes
 * and compared as the set of results seen.
 */
#include <set>

#include "data/records/AllTables.h"
#include "support/TablesTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DataProviderSystemTest = TablesTest;

/// Everything that a random query can answer.
template <class Draw>
std::set<std::string> Outcomes(Draw draw) {
    // A std::set sorts its strings, so the expected ids passed to ElementsAre have to be in
    // alphabetical order, not in table order.
    std::set<std::string> outcomes;
    // With equal weights 200 draws make a missed outcome practically impossible: for three
    // candidates the chance of not seeing one of them is about 3 * (2/3)^200. Candidates with very
    // small weights would need more draws.
    for (int attempt = 0; attempt < 200; ++attempt) {
        outcomes.insert(draw());
    }
    return outcomes;
}

TEST_F(DataProviderSystemTest, KeepsAConfigurationFromItsFirstSightUntilTheCacheIsCleared) {
    // This early lookup matters: it finds nothing, and the lookup after Store still has to find
    // the new object, so a miss must not be remembered.
    EXPECT_FALSE(data->GetNamingConfig());
    const auto names = MakeRef<NamingConfig>();
    Store("naming_config", names);
    EXPECT_EQ(data->GetNamingConfig(), names);
    EXPECT_EQ(data->GetGameConfig(), config);

    // GetGameConfig has already answered once, so the stored replacement stays hidden until
    // ClearCache makes the next lookup fetch again.
    const auto newer = MakeRef<GameConfig>();
    Store("default_game_config", newer);
    EXPECT_EQ(data->GetGameConfig(), config);
    data->ClearCache();
    EXPECT_EQ(data->GetGameConfig(), newer);
}

TEST_F(DataProviderSystemTest, AnIdFindsItsFirstRowInTheTableAsItNowStands) {
    // The row without an id comes first so that the empty lookup below has something it could
    // wrongly match. Of the two rows for "a" the earlier one, with count 1, is the answer.
    GiveTable<CommandDataRoot>("command_data_root",
                               R"([{"count": 9}, {"id": "a", "count": 1}, {"id": "a", "count": 2}])");
    EXPECT_EQ(data->GetCommandData("a")->count, 1);
    // Ids are compared with their case, and an empty id finds nothing, not even the row that has
    // no id.
    EXPECT_FALSE(data->GetCommandData("A"));
    EXPECT_FALSE(data->GetCommandData(""));

    // Unlike the configurations above, tables need no ClearCache: replacing one is enough for the
    // next lookup to see count 3.
    GiveTable<CommandDataRoot>("command_data_root", R"([{"id": "a", "count": 3}])");
    EXPECT_EQ(data->GetCommandData("a")->count, 3);
}

// No table is loaded here, which splits the queries into two groups: those that treat an absent
// table as a content error, and those that answer with null or an empty value. Callers of the
// second group can't tell an absent table from an absent row.
TEST_F(DataProviderSystemTest, AMissingTableIsAnErrorUnlessTheLookupIsGuarded) {
    EXPECT_THROW(data->GetWeaponData("a"), ContentError);
    EXPECT_THROW(data->GetAllIslandLevelDetailsData(), ContentError);
    EXPECT_THROW(data->GetMaxPirateLevel(), ContentError);

    EXPECT_FALSE(data->GetLevelDetailsData("a"));
    EXPECT_FALSE(data->GetStrongholdData("a"));
    EXPECT_FALSE(data->GetEquipmentData("a"));
    EXPECT_FALSE(data->GetCrewMemberData("a"));
    EXPECT_FALSE(data->GetAudioData("a"));
    EXPECT_FALSE(data->GetAvailableTutorials());
    EXPECT_THAT(data->GetCrewMembersDataInTier("a"), IsEmpty());
    EXPECT_EQ(data->GetDataPath("a"), "");
}

TEST_F(DataProviderSystemTest, MergingNeedsACombinationWithAResult) {
    // "beam" has a row but no output, while "rock" has no row at all; neither can be merged.
    GiveTable<MergeComboDataRoot>("merge_combo_root",
                                  R"([{"selected": "twig", "output": "log"}, {"selected": "beam"}])");
    EXPECT_TRUE(data->CanMerge("twig"));
    EXPECT_FALSE(data->CanMerge("beam"));
    EXPECT_FALSE(data->CanMerge("rock"));
    // An empty output id must not collect rows such as "beam" that leave their output out.
    EXPECT_THAT(data->GetMergeComboDataForOutput(""), IsEmpty());
}

// Discover returns true just for the call that adds the item. The repeated call returns false and
// leaves a single entry in the progression's list.
TEST_F(DataProviderSystemTest, AnItemIsDiscoveredOnce) {
    EXPECT_TRUE(data->Discover("log"));
    EXPECT_FALSE(data->Discover("log"));
    EXPECT_TRUE(data->HasDiscovered("log"));
    EXPECT_THAT(progression->discoveredItems, ElementsAre("log"));
}

TEST_F(DataProviderSystemTest, TheTradeFleetBringsOnlyOrdersThatFit) {
    // "long" takes two lines, one from each of its order lists, and "late" needs pirate level 6.
    // At level 5 with one line just "short" fits; at level 6 with two lines the other two fit as
    // well, and ignoring "short" leaves them.
    GiveTable<TradeFleetOrderDataRoot>("trade_fleet_order_data_root", R"([
        {"id": "short", "weight": 1},
        {"id": "late", "weight": 1, "pirateLevel": 6},
        {"id": "long", "weight": 1, "objectOrderList": [{"Key": "a"}], "typeOrderList": [{"Key": "b"}]}])");
    const auto orders = [&](int level, int lines, const std::vector<std::string>& ignored) {
        // The id is read without a null check, so this helper may be used just where at least one
        // order fits. The case with no candidate calls the query directly.
        return Outcomes([&] { return data->GetWeightedTradeFleetOrderData(level, lines, ignored)->id; });
    };
    EXPECT_THAT(orders(5, 1, {}), ElementsAre("short"));
    EXPECT_THAT(orders(6, 2, {"short"}), ElementsAre("late", "long"));
    EXPECT_FALSE(data->GetWeightedTradeFleetOrderData(0, 0, {"short"}));
}

// Both queries pick the highest level that does not exceed the one asked for, and differ in a tie.
// For 5 the loot rows at 5 beat those at 1 and 8, and the first of them, "a", is kept. For 100 the
// invasion rows at 100 win, and the last of them, "b", is kept. Row order in these tables is
// therefore meaningful.
TEST_F(DataProviderSystemTest, TiesGoToTheFirstTradeLootButTheLastInvasion) {
    GiveTable<TradeFleetLootDataRoot>("trade_fleet_loot_data_root", R"([
        {"id": "a", "pirateLevel": 5}, {"id": "b", "pirateLevel": 5}, {"pirateLevel": 1}, {"pirateLevel": 8}])");
    EXPECT_EQ(data->GetTradeFleetLootData(5)->id, "a");
    // Below the lowest row, here 1 for loot and 10 for invasions, there is no answer instead of a
    // fallback to the smallest one.
    EXPECT_FALSE(data->GetTradeFleetLootData(0));

    GiveTable<FleetInvasionDataRoot>("fleet_invasion_data_root", R"([
        {"id": "a", "totalPirateLevel": 100}, {"id": "b", "totalPirateLevel": 100},
        {"totalPirateLevel": 10}, {"totalPirateLevel": 150}])");
    EXPECT_EQ(data->GetFleetInvasionData(100)->id, "b");
    EXPECT_FALSE(data->GetFleetInvasionData(9));
}

TEST_F(DataProviderSystemTest, SalvageRangesIncludeBothEnds) {
    GiveTable<SalvageLevelSpecialtyRangeResultsDataRoot>("salvage_level_specialty_range_results_data_root", R"([
        {"specialtyType": "Blast", "equipmentLevelRange": {"min": 2, "max": 4}}])");
    // The range is 2 to 4, so levels 1 and 5 sit just outside it and 2 and 4 are the included
    // ends.
    for (int level = 1; level <= 5; ++level) {
        const auto results = data->GetSalvageSpecialtyRangeResultsForLevel(EquipmentSpecialtyType::Blast, level);
        EXPECT_EQ(static_cast<bool>(results), level != 1 && level != 5) << level;
    }
    // Level 3 lies inside the range, so it is the specialty alone that rules the row out.
    EXPECT_FALSE(data->GetSalvageSpecialtyRangeResultsForLevel(EquipmentSpecialtyType::Pierce, 3));
}

// Null is returned, but the mistake is also reported. Take gives the number of reports with that
// text, so this pins both the wording and a single occurrence.
TEST_F(DataProviderSystemTest, AnEmptyLootIdIsReported) {
    EXPECT_FALSE(data->GetLootData(""));
    EXPECT_EQ(reports.Take("A request for lootData was made with an empty lootId."), 1);
}

// The loot is reached through a chain: the object's onSpawnCommand names a command, and the
// command's output names the loot. "chest" leads to "fill", then to "gold". The chain breaks at a
// different link for the others: "plain" names no command, the command of "hollow" has no output,
// and "missing" has no object row.
TEST_F(DataProviderSystemTest, AnObjectHoldsTheLootOfItsSpawnCommandAndAMissingLinkMeansNothingQuietly) {
    GiveGridObjects(R"([{"objectId": "chest", "onSpawnCommand": "fill"}, {"objectId": "plain"},
                        {"objectId": "hollow", "onSpawnCommand": "empty"}])");
    GiveTable<CommandDataRoot>("command_data_root", R"([{"id": "fill", "output": "gold"}, {"id": "empty"}])");
    GiveTable<LootDataRoot>("loot_data_root", R"([{"lootId": "gold"}])");
    // ASSERT stops the test here on null, because the next line dereferences the result.
    ASSERT_TRUE(data->GetSpawnLootData("chest"));
    EXPECT_EQ(data->GetSpawnLootData("chest")->lootId, "gold");
    for (const char* objectId : {"plain", "hollow", "missing"}) {
        EXPECT_FALSE(data->GetSpawnLootData(objectId)) << objectId;
    }
}

TEST_F(DataProviderSystemTest, ZoneAreasAndConquestGroupsThatMustExistThrowWhenTheyDoNot) {
    // Both rows share the area "fog", so the area alone does not identify a row; the zone has to
    // match too. Only the "north" row carries a size, and 3 by 4 proves that it was chosen.
    GiveTable<ZoneMapDataRoot>("zone_map_unlock_root", R"([
        {"zoneLevelId": "south", "areaCloudId": "fog"},
        {"zoneLevelId": "north", "areaCloudId": "fog", "layerId": "reef", "cloudSize": {"x": 3, "y": 4}}])");
    EXPECT_EQ(data->GetZoneMapCloudSize("north", "fog"), IntVector2(3, 4));
    EXPECT_THROW(data->GetZoneMapCloudSize("north", "mist"), ContentError);
    EXPECT_TRUE(data->GetZoneMapDataByZoneAndLayer("north", "reef"));
    // The "south" row has no layer, yet asking for an empty layer does not find it.
    EXPECT_FALSE(data->GetZoneMapDataByZoneAndLayer("south", ""));

    GiveTable<ConquestDataRoot>("conquest_data_root", R"([{"groupId": "bay", "layersInGroup": ["reef"]}])");
    EXPECT_THAT(data->GetZoneLayersInConquestGroup("bay"), ElementsAre("reef"));
    EXPECT_THROW(data->GetObjectsInConquestGroup("cape"), ContentError);
}

// Rows that leave tribeType out count as convoys, while "fort" is no candidate. With "b" ignored
// the draw is between "a" and "c"; with the three convoys ignored the answer is null and the fort
// is not used in their place.
TEST_F(DataProviderSystemTest, OnlyConvoysThatAreNotIgnoredSetSail) {
    GiveTable<TribesDataRoot>("tribes_data_root",
                              R"([{"id": "a"}, {"id": "fort", "tribeType": "Fort"}, {"id": "b"}, {"id": "c"}])");
    EXPECT_THAT(Outcomes([&] { return data->GetRandomConvoyTribeData({"b"})->id; }), ElementsAre("a", "c"));
    EXPECT_FALSE(data->GetRandomConvoyTribeData({"a", "b", "c"}));
}

// The argument is a zero-based position in the table. With one row, 0 is the sole valid value, and
// both neighbours give null instead of reading outside the table.
TEST_F(DataProviderSystemTest, AnInvasionBattleOutOfRangeIsNone) {
    GiveTable<FleetInvasionBattleDataRoot>("fleet_invasion_battle_data_root", R"([{"id": "a"}])");
    EXPECT_EQ(data->GetFleetInvasionBattleData(0)->id, "a");
    EXPECT_FALSE(data->GetFleetInvasionBattleData(-1));
    EXPECT_FALSE(data->GetFleetInvasionBattleData(1));
}

TEST_F(DataProviderSystemTest, LeaguesCoverTheirTrophiesInclusively) {
    // The rows are not in trophy order, so neither the lowest league nor the match for a count may
    // rely on position. A row without MaxTrophies is open upwards, which lets "gold1" cover 9000,
    // and one without MinTrophies still does not cover -1.
    GiveTable<PvpLeagueDataRoot>("pvp_league_data_root", R"([
        {"LeagueId": "wood", "SubLeagueId": "wood2", "MinTrophies": 100, "MaxTrophies": 199},
        {"LeagueId": "gold", "SubLeagueId": "gold1", "MinTrophies": 200},
        {"LeagueId": "wood", "SubLeagueId": "wood1", "MaxTrophies": 99}])");
    // The first element is spelled out as std::pair because the element type of the list is
    // deduced from it; the bare braces that follow can't supply it.
    for (const auto& [trophies, division] : {std::pair(99, "wood1"), {100, "wood2"}, {199, "wood2"}, {9000, "gold1"}}) {
        EXPECT_EQ(data->GetLeagueDataForTrophyCount(trophies)->SubLeagueId, division);
    }
    EXPECT_FALSE(data->GetLeagueDataForTrophyCount(-1));
    EXPECT_EQ(data->GetLeagueDataForLowestTrophyCount()->SubLeagueId, "wood1");
    // Names are listed once, in the order in which the rows first mention them, although "wood"
    // has two divisions.
    EXPECT_THAT(data->GetAllLeagueNames(), ElementsAre("wood", "gold"));
}

// A tier's threshold is the number of points at which it is left. 100 points leave tier 0, 299
// stay in tier 1 and 300 reach tier 2. The threshold of -1 ends the climb there, so even 9000
// points do not reach tier 3.
TEST_F(DataProviderSystemTest, CrewPointsClimbPastEveryThresholdTheyReach) {
    GiveTable<CrewXpTierDataRoot>("crew_xp_tier_data_root", R"([
        {"tier": 0, "tierUpThreshold": 100}, {"tier": 1, "tierUpThreshold": 300},
        {"tier": 2, "tierUpThreshold": -1}, {"tier": 3}])");
    for (const auto& [points, tier] : {std::pair(0, 0), {100, 1}, {299, 1}, {300, 2}, {9000, 2}}) {
        EXPECT_EQ(data->GetCrewXpTierDataByPoints(points)->tier, tier) << points;
    }
    // With a single row, 50 points pass the threshold of 1 but there is no next tier, so the last
    // row is kept.
    GiveTable<CrewXpTierDataRoot>("crew_xp_tier_data_root", R"([{"tier": 7, "tierUpThreshold": 1}])");
    EXPECT_EQ(data->GetCrewXpTierDataByPoints(50)->tier, 7);
}

// A maxShipLevel of -1 means no upper limit, and such a bucket is used just when no bounded bucket
// fits. At level 11 both "inn" rows match and the bounded one supplies "cook" and "mate"; at 12 it
// has ended, which leaves "veteran".
TEST_F(DataProviderSystemTest, OpenEndedCrewBucketsAreOnlyAFallback) {
    GiveTable<CrewMembersGotchaDataRoot>("crew_members_gotcha_data_root", R"([
        {"tag": "inn", "weight": 1, "minShipLevel": 10, "maxShipLevel": -1, "crewMemberChance": ["veteran"]},
        {"tag": "inn", "weight": 1, "minShipLevel": 10, "maxShipLevel": 11, "crewMemberChance": ["cook", "mate"]},
        {"tag": "wreck", "weight": 1, "maxShipLevel": 20, "crewMemberChance": ["castaway"]}])");
    const auto recruits = [&](int level, const std::string& tag) {
        // The query takes the level from the shared progression instead of an argument, so it has
        // to be set before drawing.
        progression->pirateLevel = level;
        return Outcomes([&] { return data->GetCrewMemberFromGotcha(tag); });
    };
    // Level 9 is below both "inn" minimums, and the result is an empty id, not an error.
    EXPECT_THAT(recruits(9, "inn"), ElementsAre(""));
    EXPECT_THAT(recruits(11, "inn"), ElementsAre("cook", "mate"));
    EXPECT_THAT(recruits(12, "inn"), ElementsAre("veteran"));
    // An empty tag matches buckets of both tags. "veteran" stays out because bounded buckets fit
    // at level 10.
    EXPECT_THAT(recruits(10, ""), ElementsAre("castaway", "cook", "mate"));
}

TEST_F(DataProviderSystemTest, MissingSettingsThrowExceptForCameraShakes) {
    // Two entries for the same skill type are allowed, and the first one is used.
    config->crewSkillSettings = {{CrewSkillType::Hp, "first"}, {CrewSkillType::Hp, "second"}};
    EXPECT_EQ(data->GetCrewSkillSettings(CrewSkillType::Hp).name, "first");
    EXPECT_THROW(data->GetShipStatSettings(ShipStatType::Speed), ContentError);

    // An absent camera shake is reported and answered with settings of magnitude 0, so the caller
    // can carry on where the other settings would throw.
    EXPECT_EQ(data->GetCameraShakeSettings(CameraShakeType::Large).magnitude, 0);
    EXPECT_EQ(reports.Take("cameraShakeSettings has no entry for Large"), 1);
}

// The result follows the order of the tier's own task list, not that of the tasks table: "fair"
// comes before "easy". "unknown" has no row and is skipped, and "hard" needs level 6. A
// levelUnlock equal to the player's level, as for "fair", is enough.
TEST_F(DataProviderSystemTest, ATierOffersTheTasksThePlayerHasUnlocked) {
    GiveTable<TasksDataRoot>("tasks_data_root",
                             R"([{"id": "easy"}, {"id": "fair", "levelUnlock": 5}, {"id": "hard", "levelUnlock": 6}])");
    GiveTable<TierMissionDataRoot>("chest_missions_tier_mission_data_root", R"([
        {"tier": 1, "type": "Forts", "tasks": ["fair", "unknown", "hard", "easy"]}])");
    EXPECT_THAT(data->GetTasksForTier(1, MissionType::Forts, 5), ElementsAre("fair", "easy"));
    EXPECT_THAT(data->GetTasksForTier(1, MissionType::Ships, 5), IsEmpty());
}

TEST_F(DataProviderSystemTest, ACompletedTutorialIsSavedUntilItIsReset) {
    EXPECT_FALSE(data->IsTutorialComplete("sail"));
    data->CompleteTutorial("sail", /*flush=*/true);
    // Reloading before the checks makes them depend on what was saved. The key read next,
    // "complete_" followed by the tutorial's id, is part of the saved form.
    database->ReloadDatabase();
    EXPECT_TRUE(database->Get<bool>("complete_sail", false));
    EXPECT_TRUE(data->IsTutorialComplete("sail"));

    data->ResetTutorial("sail", /*saveToCloud=*/false);
    database->ReloadDatabase();
    EXPECT_FALSE(data->IsTutorialComplete("sail"));
}

// Tabs are filtered by the pirate level and, in a level whose row has isZone, by showInZone. The
// lower limit is included and the upper one is not: "gold", with 5 and 10, is the landing tab at 5
// and 9 but no longer at 10, where the premium "offers" takes over.
TEST_F(DataProviderSystemTest, ShopTabsDependOnTheLevelAndOnBeingAtSea) {
    GiveTable<LevelDetailsDataRoot>("level_details_data_root", R"([{"id": "camp"}, {"id": "sea", "isZone": true}])");
    GiveTable<ItemShopTabDataRoot>("item_shop_tab_data_root", R"([
        {"tabId": "gold", "isSCTab": true, "isLanding": true, "minPiratePower": 5, "maxPiratePower": 10},
        {"tabId": "supplies", "showInZone": true},
        {"tabId": "offers", "isPremium": true},
        {"tabId": "gems", "isPremium": true, "isHCTab": true, "showInZone": true, "minPiratePower": 5}])");
    player->currentLevelId = "camp";
    for (const auto& [level, tab] : {std::pair(4, "offers"), {5, "gold"}, {9, "gold"}, {10, "offers"}}) {
        progression->pirateLevel = level;
        EXPECT_EQ(data->GetLandingTabData()->tabId, tab) << level;
    }
    // The loop has left the level at 10, which is above the minimum of 5 for "gems".
    EXPECT_EQ(data->GetFirstItemShopHCTabDataAvailable()->tabId, "gems");
    // A lookup by tab id ignores the level limits: "gold" is found at level 10, where it is no
    // longer offered.
    EXPECT_TRUE(data->GetItemShopTabData("gold"));

    player->currentLevelId = "sea";
    progression->pirateLevel = 5;
    EXPECT_EQ(data->GetFirstItemShopTabDataAvailable(false)->tabId, "supplies");
    // "gold" is the soft tab by its flag but is not shown in a zone, so the premium "gems" stands
    // in. At level 4 "gems" is out of reach too and the result is null, even though "supplies" is
    // still available.
    EXPECT_EQ(data->GetFirstItemShopSCTabDataAvailable()->tabId, "gems");
    progression->pirateLevel = 4;
    EXPECT_FALSE(data->GetFirstItemShopSCTabDataAvailable());

    // A current level without a row in the level table is a content error, since the query can't
    // decide whether the player is in a zone.
    player->currentLevelId = "nowhere";
    EXPECT_THROW(data->GetLandingTabData(), ContentError);
}

// Slot 0 of "daily" excludes "next_slot" and "next_tab" from the start. "teaser" may be drawn far
// below its minimum of 50 because it lacks showOnlyWhenUnlocked.
TEST_F(DataProviderSystemTest, AShopSlotDrawsAmongWhatCanStillBeOffered) {
    GiveTable<ItemShopDataRoot>("item_shop_data_root", R"([
        {"objectId": "teaser", "tabType": "daily", "weight": 1, "minShipLevel": 50},
        {"objectId": "early", "tabType": "daily", "weight": 1, "showOnlyWhenUnlocked": true, "maxShipLevel": 3},
        {"objectId": "once", "tabType": "daily", "weight": 1, "singlePurchase": true},
        {"objectId": "next_slot", "tabType": "daily", "weight": 1, "slotIndex": 1},
        {"objectId": "next_tab", "tabType": "crew", "weight": 1}])");
    const auto draw = [&] { return data->GetWeightedItemShopDataForTabType(0, "daily")->objectId; };
    EXPECT_THAT(Outcomes(draw), ElementsAre("early", "once", "teaser"));

    // The upper limit is exclusive, so level 3 removes "early", and the saved flag "purchase_"
    // plus the object id removes "once" as a single purchase. "teaser" is all that remains.
    progression->pirateLevel = 3;
    database->Set("purchase_once", true, /*persist=*/true, /*flush=*/false);
    EXPECT_THAT(Outcomes(draw), ElementsAre("teaser"));
    EXPECT_FALSE(data->GetWeightedItemShopDataForTabType(2, "daily"));
    // The object id alone is not enough: "teaser" exists, but under another tab type.
    EXPECT_FALSE(data->GetItemShopData("teaser", "crew"));
}

}  // namespace
}  // namespace brinehold
