/*
 * Runs early migration blocks the way a start-up does, in two steps with the service caches
 * dropped in between, and checks which parts of a save survive. Most tests concern the reset
 * block, which looks at the player's zone and visited islands to choose between wiping the save,
 * moving the player to a redrawn zone or removing only the variant keys. The reset_progress flag
 * in the store is checked separately, because it can be raised without a wipe. The remaining tests
 * cover blocks that clear tribe state and retired interface entries.
 */
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "migrations/DataMigratorBlock0_15_0to0_16_0.h"
#include "migrations/DataMigratorBlock0_16_0to0_16_1.h"
#include "migrations/DataMigratorBlock0_16_1to0_16_2.h"
#include "platform/core/Lists.h"
#include "platform/json/Json.h"
#include "support/MigrationTest.h"

namespace brinehold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class EarlyMigrationsTest : public MigrationTest {
protected:
    void GiveAbKeys() {
        for (const std::string& key : DataMigratorBlock0_15_0to0_16_0::AbVariantKeys()) {
            // Only the presence of the keys is checked, so an empty object is enough.
            Store().Set(key, "{}", true, false);
        }
    }

    bool HasAnyAbKey() {
        return Lists::Any(DataMigratorBlock0_15_0to0_16_0::AbVariantKeys(),
                          [&](const std::string& key) { return Store().HasKey(key); });
    }

    /// Runs the block as the start-up would: both steps, with the caches cleared between them.
    void Run(DataMigratorBlock& block) {
        block.PreExecute();
        // The services may still hold records read before PreExecute changed or removed the stored
        // ones, and Execute would then work on those. Edits made through PlayerRecord() or
        // Progression() survive this step without a Set, which the tests rely on.
        ClearCaches();
        block.Execute();
    }

    void ClearCaches() {
        Get<RuntimePlayerDataService>().ClearCache();
        Get<RuntimeProgressionDataService>().ClearCache();
        Get<RuntimeCrewDataService>().ClearCache();
        Get<RuntimeShipDataService>().ClearCache();
    }

    // A flag that was never stored counts as not raised.
    bool ResetRaised() { return Store().Get<bool>("reset_progress", false); }

    DataMigratorBlock0_15_0to0_16_0 reset;
};

TEST_F(EarlyMigrationsTest, APlayerWhoNeverReachedTheCampStartsOverButKeepsTheAppConfiguration) {
    GiveAbKeys();
    PlayerRecord().currentZoneLevelId = "zone_level_1";
    Progression().visitedIslands = {"island_level_0"};
    // Taken after the test's own changes and before the run, which removes the player and
    // progression records.
    const DatabaseService::Snapshot before = Store().TakeSnapshot();
    Run(reset);
    EXPECT_FALSE(Store().HasKey("player_data"));
    EXPECT_FALSE(Store().HasKey("progression_data"));
    EXPECT_FALSE(Store().HasKey("runtime_camp_island_level"));
    EXPECT_TRUE(Store().HasKey("app_config_data"));
    EXPECT_FALSE(HasAnyAbKey());
    EXPECT_TRUE(ResetRaised());
    // The start-up would now reload the tables and write a new game; give the running game its old store back.
    Store().RestoreSnapshot(before);
    ClearCaches();
}

TEST_F(EarlyMigrationsTest, AnAbsentVisitedListIsNoReasonToWipe) {
    PlayerRecord().currentZoneLevelId = "zone_level_0";
    // Replaces the record with plain JSON, because the typed record would bring a visited list of
    // its own. The service must then drop its copy, or the old record would still be read.
    Store().Set("progression_data", FromJson<JsonValue>(R"({"claimedIslands": ["island_level_0"]})"), true, false);
    Get<RuntimeProgressionDataService>().ClearCache();
    Run(reset);
    ASSERT_TRUE(Store().HasKey("player_data"));
    EXPECT_EQ(PlayerRecord().currentZoneLevelId, "zone_level_0");
    EXPECT_THAT(Progression().claimedIslands, ElementsAre("island_level_0"));
    // The flag goes up although the save is kept and the player stays in the same zone, so it
    // doesn't by itself mean that the records are gone.
    EXPECT_TRUE(ResetRaised());
}

TEST_F(EarlyMigrationsTest, TheSavedTextDecidesTheWipeEvenWhenTheRecordWasReadBefore) {
    struct Case {
        const char* progression;
        bool wiped;
    };
    // A missing visited list keeps the save, an empty one wipes it. After the read below both look
    // the same as typed records, so the block has to tell them apart by the stored text.
    for (const Case& c :
         {Case{R"({"claimedIslands": ["island_level_0"]})", false}, Case{R"({"visitedIslands": []})", true}}) {
        const DatabaseService::Snapshot before = Store().TakeSnapshot();
        PlayerRecord().currentZoneLevelId = "zone_level_0";
        Store().Set("progression_data", FromJson<JsonValue>(c.progression), true, /*flush=*/true);
        Get<RuntimeProgressionDataService>().ClearCache();
        // A reader turns the record into its type, which fills in an empty list.
        EXPECT_THAT(Progression().visitedIslands, testing::IsEmpty());
        Run(reset);
        EXPECT_EQ(Store().HasKey("player_data"), !c.wiped) << c.progression;
        EXPECT_TRUE(ResetRaised());
        // Both cases raise the flag, so without going back the second would pass on the flag left
        // by the first.
        Store().RestoreSnapshot(before);
        ClearCaches();
    }
}

TEST_F(EarlyMigrationsTest, APlayerElsewhereLosesOnlyTheAbKeys) {
    GiveAbKeys();
    // The zone is looked at before the visited list: the same list without the camp wipes a player
    // in zone_level_1, but in this zone it has no effect.
    PlayerRecord().currentZoneLevelId = "zone_level_1_rev";
    Progression().visitedIslands = {"island_level_0"};
    Run(reset);
    EXPECT_FALSE(HasAnyAbKey());
    EXPECT_THAT(Progression().visitedIslands, ElementsAre("island_level_0"));
    EXPECT_FALSE(ResetRaised());
}

TEST_F(EarlyMigrationsTest, ACampVisitorMovesToTheRedrawnZoneLeavingTheOtherIslandsBehind) {
    PlayerRecord().currentZoneLevelId = "zone_level_0";
    PlayerRecord().enabledUI = {"level_hud.item_shop", "level_hud.open_chapter_panel", "zone_hud.open_chapter_panel_2"};
    // The last island has no stored level; it must leave the list just like the one that has.
    Progression().visitedIslands = {"island_level_0", "camp_island_level", "island_level_ghost"};
    Progression().claimedIslands = {"island_level_0", "camp_island_level"};
    StoreLevel("camp_island_level",
               R"({"runtimeGridObjects": [{"id": "black_market_0"}, {"id": "wood"}, {"id": "trade_fleet_0"}]})");
    // The dropped island holds the deckhand with unique id 7. The crew lists below contain two
    // deckhands, 7 and 8, so matching by name alone would remove both.
    StoreLevel("island_level_0", R"({"runtimeCrewObjectData": [{"id": "deckhand", "uniqueId": 7}],
        "runtimeGridObjects": [{"id": "cannon_0", "uniqueId": 3}]})");
    StoreLevel("zone_level_0", "{}");
    Crew().availableCrewMembers = {MakeRef<RuntimePlayerCrewMemberData>("deckhand", 7, "", "", 0, Texts{}, 0),
                                   MakeRef<RuntimePlayerCrewMemberData>("deckhand", 8, "", "", 0, Texts{}, 0)};
    // A second list with the same members, which has to be filtered as well.
    Crew().discoveredCrewMembers = Crew().availableCrewMembers;
    Crew().depotCrewMembers = {MakeRef<RuntimePlayerCrewMemberData>("cook", 1, "", "", 0, Texts{}, 0)};
    Run(reset);

    EXPECT_EQ(PlayerRecord().currentZoneLevelId, "zone_level_1_rev");
    EXPECT_EQ(PlayerRecord().currentIslandLevelId, "camp_island_level");
    EXPECT_THAT(Progression().visitedIslands, ElementsAre("camp_island_level"));
    EXPECT_THAT(Progression().claimedIslands, ElementsAre("camp_island_level"));
    EXPECT_FALSE(Store().HasKey("runtime_island_level_0"));
    EXPECT_FALSE(Store().HasKey("runtime_zone_level_0"));
    const auto camp = Store().Get<Ref<RuntimeLevelData>>("runtime_camp_island_level");
    ASSERT_EQ(camp->runtimeGridObjects.size(), 1u);
    EXPECT_EQ(camp->runtimeGridObjects[0]->id, "wood");
    // Only the member with the same unique id came from the dropped island.
    ASSERT_EQ(Crew().availableCrewMembers.size(), 1u);
    EXPECT_EQ(Crew().availableCrewMembers[0]->uniqueId, 8u);
    ASSERT_EQ(Crew().discoveredCrewMembers.size(), 1u);
    // The cook has no counterpart on the island, so the depot is emptied as a whole and not
    // filtered by id.
    EXPECT_TRUE(Crew().depotCrewMembers.empty());
    const auto& ui = PlayerRecord().enabledUI;
    // The entry was enabled before the run and must not appear twice afterwards.
    EXPECT_EQ(Lists::Count(ui, [](const std::string& id) { return id == "level_hud.item_shop"; }), 1);
    EXPECT_THAT(ui, Contains("pirate_level_hud.pirate_level_hud"));
    EXPECT_THAT(ui, Not(Contains("level_hud.open_chapter_panel")));
    EXPECT_THAT(ui, Not(Contains("zone_hud.open_chapter_panel_2")));
    EXPECT_THAT(Progression().zoneAreasUnlocked["zone_level_1_rev"], ElementsAre("ZoneObjects_0"));
    EXPECT_THAT(Progression().zoneAreasUnlocked["zone_level_0_rev"], ElementsAre("ZoneObjects"));
    EXPECT_TRUE(Store().HasKey("chapters_progression_data"));
    EXPECT_TRUE(ResetRaised());

    // A second run finds the player in the redrawn zone and leaves the save alone.
    Store().Set("reset_progress", false);
    const auto before = Store().GetJsonValue("player_data");
    Run(reset);
    EXPECT_EQ(Store().GetJsonValue("player_data"), before);
    EXPECT_FALSE(ResetRaised());
}

TEST_F(EarlyMigrationsTest, TribeStateStartsAfreshAndOtherFieldsStay) {
    PlayerRecord().activeTribes = {"tribe_0"};
    PlayerRecord().tribesTargetedIslands = {"island_level_2"};
    PlayerRecord().tribeInvasionAttempts = 3;
    PlayerRecord().tribesSpawnRemainingTime = 40;
    PlayerRecord().showTribeConvoyInvasionNotificationIcon = true;
    PlayerRecord().tribesInvadedIslands["island_level_2"] = {"tribe_0", "x"};
    DataMigratorBlock0_16_0to0_16_1 tribes;
    Run(tribes);
    EXPECT_TRUE(PlayerRecord().activeTribes.empty());
    EXPECT_TRUE(PlayerRecord().tribesTargetedIslands.empty());
    EXPECT_EQ(PlayerRecord().tribeInvasionAttempts, 0);
    EXPECT_EQ(PlayerRecord().tribesSpawnRemainingTime, 0);
    EXPECT_FALSE(PlayerRecord().showTribeConvoyInvasionNotificationIcon);
    // The record of invaded islands isn't part of the fresh start and keeps its entry.
    EXPECT_EQ(PlayerRecord().tribesInvadedIslands.size(), 1u);
}

TEST_F(EarlyMigrationsTest, RetiredUiGoesOneCopyAtATimeAndNoPlayerRecordIsNoError) {
    GiveAbKeys();
    PlayerRecord().enabledUI = {"level_hud.reputation_info", "currency_hud.plans", "level_hud.reputation_info",
                                "level_hud.item_shop"};
    DataMigratorBlock0_16_1to0_16_2 retire;
    Run(retire);
    EXPECT_FALSE(HasAnyAbKey());
    // One run takes away a single copy of each retired id: of the two reputation entries one
    // remains, while the plans entry, present once, is gone.
    EXPECT_THAT(PlayerRecord().enabledUI, ElementsAre("level_hud.reputation_info", "level_hud.item_shop"));

    Store().Clear("player_data");
    // Without this the service could still hand out the record that was just cleared, and the
    // blocks wouldn't meet a missing one.
    Get<RuntimePlayerDataService>().ClearCache();
    DataMigratorBlock0_16_0to0_16_1 tribes;
    EXPECT_NO_THROW(Run(retire));
    EXPECT_NO_THROW(Run(tribes));
    EXPECT_NO_THROW(Run(reset));
    // Looking for the player must not write a new default record either.
    EXPECT_FALSE(Store().HasKey("player_data"));
}

}  // namespace
}  // namespace brinehold
