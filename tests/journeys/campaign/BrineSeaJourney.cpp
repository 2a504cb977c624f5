#include <iostream>

#include <gmock/gmock.h>

#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipComponentData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "journeys/campaign/Captain.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online/pvp/PvpService.h"
#include "platform/async/Time.h"
#include "platform/core/Lists.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {
namespace {

using testing::IsSupersetOf;

/// The Brine Sea's chapters played by touches, from a captain set down at the port at pirate level 4 or later.
class BrineSeaJourney : public Captain {
protected:
    void SetSailFromBrinehold(int pirateLevel = 4) {
        // The opening is played for real, so the sloop has its gun and the ship lies in the Brine Sea.
        // It takes the same turns as the whole campaign's journey, restarts and all.
        WatchTheStory();
        ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_B"));
        player.Restart(TimeSpan::FromMinutes(5));
        ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_E"));
        HearTheTutorialOut();
        player.Restart(TimeSpan::FromMinutes(2));
        ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_I"));
        HearTheTutorialOut();
        player.Restart(TimeSpan::FromMinutes(2));
        ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_I"));
        HearTheTutorialOut();
        // Wren's sloop is built by play on the way; the port is not played here: its chapters are put away, and the
        // captain is given the renown that it brings.
        ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_1"));
        ASSERT_FALSE(OnGrid("ship_2").empty());
        Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData()->currentChapters.emplace();
        GiveRenown(pirateLevel, 20);
    }

    bool IsAreaOpen(const std::string& area) {
        const auto& opened = Progress()->zoneAreasUnlocked;
        return opened.contains("zone_level_1_rev") && Lists::Contains(opened.at("zone_level_1_rev"), area);
    }

    /// Puts chapters among the finished ones, as if they had been played, for the chapters that ask for them.
    void CountAsPlayed(std::initializer_list<const char*> chapterIds) {
        auto& done = Get<RuntimeChaptersProgressionDataService>().GetCompletedChapters();
        done.insert(done.end(), chapterIds.begin(), chapterIds.end());
    }
};

TEST_F(BrineSeaJourney, HempHollowAndCottonBeachAreClaimedAndTheMiddleWatersOpenedOverARestart) {
    ASSERT_NO_FATAL_FAILURE(SetSailFromBrinehold());
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_sea_1,Main"});
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_sea_2"));
    EXPECT_EQ(Here(), "island_level_rev_0");
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_sea_3"));
    player.Restart(TimeSpan::FromMinutes(2));
    WatchTheStory();
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_sea_4"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_sea_5"));
    EXPECT_EQ(Here(), "island_level_rev_10");
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_sea_6"));
    EXPECT_THAT(Progress()->claimedIslands, IsSupersetOf({"island_level_rev_0", "island_level_rev_10"}));
}

TEST_F(BrineSeaJourney, TheSloopStormsHarpoonHoldAndTheHoldsRenownBringsLevelSix) {
    ASSERT_NO_FATAL_FAILURE(SetSailFromBrinehold(4));
    CountAsPlayed({"chapter_odessa_1"});
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_odessa_2,Two"});
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_2"));
    EXPECT_EQ(PlayerData()->currentShipLevelId, "ship_level_2");
    // The hold is rebuilt a minute after it falls, and each fall pays renown: the middle waters' way to level 6.
    CountAsPlayed({"chapter_sea_5"});
    GiveRenown(5, 20);
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_sea_6,Main"});
    const DateTime start = Time::UtcNow();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_sea_6"));
    EXPECT_GE(Progress()->pirateLevel, 6);
    std::cout << "level 6 after " << (Time::UtcNow() - start).TotalMinutes() << " minutes at sea\n";
}

TEST_F(BrineSeaJourney, TheCutterSailsToTheNorthernReefAndSinksOldInky) {
    ASSERT_NO_FATAL_FAILURE(SetSailFromBrinehold(6));
    // The cutter, as Wren's first chapter at sea builds it, and the middle waters that the sea's third chapter opens.
    player.Wait(5);
    for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
    }
    Execute("build_ship_3", OnGrid("ship_2").front());
    player.Wait(3);
    for (int move = 0; move < 8 && !IsAreaOpen("ZoneObjects_1"); ++move) {
        for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
        }
        OpenTheChartArea();
    }
    ASSERT_TRUE(IsAreaOpen("ZoneObjects_1")) << Situation();
    CountAsPlayed({"chapter_sea_5", "chapter_sea_6"});
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_sea_7,Main"});
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_sea_7"));
    const DateTime start = Time::UtcNow();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_sea_8", 600));
    std::cout << "Old Inky sunk after " << (Time::UtcNow() - start).TotalMinutes() << " minutes at sea\n";
    EXPECT_TRUE(NearestAtSea("zone_boss_kraken_no_regen") == nullptr || !IsAtSea());
}

TEST_F(BrineSeaJourney, OdessaSwitchesTheBattleButtonOnAndTheCaptainWinsADuel) {
    ASSERT_NO_FATAL_FAILURE(SetSailFromBrinehold(5));
    CountAsPlayed({"chapter_odessa_1", "chapter_odessa_2"});
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_odessa_3,Two"});
    // Odessa's words as her second chapter hands the thread on, which switch the Battle button on.
    ASSERT_FALSE(player.Sees("level_hud/open_pvp_panel"));
    ASSERT_TRUE(Get<TutorialService>().TryLoadTutorial("start_chapter_odessa_3"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_3"));
    EXPECT_EQ(PlayerData()->pvpWinsCount, 1);
    EXPECT_EQ(Here(), "camp_island_level");
}

TEST_F(BrineSeaJourney, WrenFitsTheCuttersNewSailsAndTheCaptainMountsHerSwordfish) {
    ASSERT_NO_FATAL_FAILURE(SetSailFromBrinehold(5));
    // The cutter, as Wren's first chapter at sea builds it, once the last level's card is put away.
    player.Wait(5);
    for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
    }
    Execute("build_ship_3", OnGrid("ship_2").front());
    player.Wait(3);
    // And the cloth that Cotton Beach has sent home by then, with rope for the sail workshop in the yard, which the
    // port's chapters have cleared of fog.
    for (const char* goods : {"cloth_3", "cloth_3", "cloth_3", "rope_3"}) {
        const Ref<GameEntity> cell = Grid().GetFreeCell({"grid"});
        ASSERT_TRUE(cell);
        Put(goods, cell->row(), cell->column());
    }
    ASSERT_TRUE(LiftTheFog("camp_cloud_1")) << Situation();
    CountAsPlayed({"chapter_wren_20"});
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_wren_21,One"});
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_21"));
    player.Restart(TimeSpan::FromMinutes(2));
    // The sail workshop's chapter comes between the sails and the carving.
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_22"));
    EXPECT_TRUE(IsChapterDone("chapter_wren_11"));
    const Ref<RuntimeShipComponentData> sails = ShipData()->ShipComponentForType("sails");
    ASSERT_TRUE(sails);
    EXPECT_EQ(sails->level, "1");
    ASSERT_TRUE(ShipData()->ActiveFigurehead);
    EXPECT_EQ(ShipData()->ActiveFigurehead->Id, "pierce_figurehead_1");
}

TEST_F(BrineSeaJourney, TheCaptainJoinsAFleetAtTheFlagTowerAndFightsInItsInvasion) {
    ASSERT_NO_FATAL_FAILURE(SetSailFromBrinehold(6));
    // As Odessa's third chapter hands her thread on, after the battles that the sea's other tests play.
    CountAsPlayed({"chapter_odessa_1", "chapter_odessa_2", "chapter_odessa_3"});
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_odessa_4,Two"});
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_5"));
    EXPECT_FALSE(PlayerData()->currentFleetId.empty());
    player.Restart(TimeSpan::FromMinutes(2));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_6"));
    // The fight was fought to its end, and its score went to the fleet.
    EXPECT_EQ(Here(), "camp_island_level");
    const Ref<FleetData> fleet = Get<FleetService>().currentFleetData;
    ASSERT_TRUE(fleet && fleet->invasionData);
    EXPECT_GT(fleet->invasionData->invasionScores.GetOr(Get<PvpService>().GetUserIdFromSession(), 0), 0);
}

}  // namespace
}  // namespace brinehold
