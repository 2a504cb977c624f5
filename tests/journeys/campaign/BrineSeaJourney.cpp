#include <iostream>

#include <gmock/gmock.h>

#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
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
        while (Progress()->pirateLevel < pirateLevel) {
            Get<CommandSystem>().Execute({}, CommandRecords::AddXp(20, "test"), Vector3::Zero, nullptr, nullptr);
            player.Wait(0.5);
            if (player.Sees("pirate_levelUp_dialog/closeButton")) {
                player.Tap("pirate_levelUp_dialog/closeButton");
                player.Wait(1);
            }
        }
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
