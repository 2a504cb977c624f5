#include <algorithm>

#include <gmock/gmock.h>

#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "island/crew/CrewService.h"
#include "island/grid/GridService.h"
#include "journeys/campaign/Captain.h"
#include "progression/tutorial/ActiveTutorial.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {
namespace {

/// Wren's yard and Tobias's visitors played by touches, from a captain set down in port after the opening.
class CraftsJourney : public Captain {
protected:
    void SetDownInPort(int pirateLevel) {
        // The opening is played for real; the port's and the sea's chapters are put away, and the captain is given
        // the renown and the hull that they bring.
        ASSERT_NO_FATAL_FAILURE(PlayTheOpening());
        HearTheTutorialOut();
        // Wren's sloop is built by play on the way.
        ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_1"));
        Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData()->currentChapters.emplace();
        GiveRenown(pirateLevel);
        // The port's fogs that those chapters lift, lifted by their banners: one more at each level from 3.
        for (int cloud = 0; cloud + 3 <= pirateLevel && cloud < 3; ++cloud) {
            ASSERT_TRUE(LiftTheFog("camp_cloud_" + std::to_string(cloud))) << Situation();
        }
    }

    void CountAsPlayed(std::initializer_list<const char*> chapterIds) {
        auto& done = Get<RuntimeChaptersProgressionDataService>().GetCompletedChapters();
        done.insert(done.end(), chapterIds.begin(), chapterIds.end());
    }

    /// Hands the thread on to the chapter, with the words that it opens with.
    void Begin(const std::string& chapterId, const std::string& thread) {
        Execute({.type = "INITIALISE_CHAPTER", .output = chapterId + "," + thread});
        ASSERT_TRUE(Get<TutorialService>().TryLoadTutorial("start_" + chapterId));
        HearTheTutorialOut();
    }

    /// Goods that the sea's islands would have sent home by now.
    void Stock(const std::string& objectId) {
        const Ref<GameEntity> cell = Grid().GetFreeCell({"grid"});
        ASSERT_TRUE(cell);
        Put(objectId, cell->row(), cell->column());
    }
};

TEST_F(CraftsJourney, WrensSailWorkshopWeavesSailclothBetweenTheCuttersSailsAndItsCarvingOverARestart) {
    ASSERT_NO_FATAL_FAILURE(SetDownInPort(5));
    // The cutter and its sails, as Wren's first chapters at sea leave them, with the carving she sent.
    ASSERT_FALSE(OnGrid("ship_2").empty()) << Situation();
    Execute("build_ship_3", OnGrid("ship_2").front());
    player.Wait(3);
    for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
    }
    for (const char* goods : {"cloth_3", "rope_3", "pierce_figurehead_1"}) {
        ASSERT_NO_FATAL_FAILURE(Stock(goods));
    }
    CountAsPlayed({"chapter_wren_20", "chapter_wren_21"});
    ASSERT_NO_FATAL_FAILURE(Begin("chapter_wren_11", "One"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_11"));
    EXPECT_GT(Get<InventoryService>().GetItemQuantity("T1_resource_1"), 0);
    player.Restart(TimeSpan::FromMinutes(2));
    WatchTheStory();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_22"));
    // And Wren hands her thread on to the training hall.
    const auto open = OpenChapters();
    EXPECT_TRUE(std::any_of(open.begin(), open.end(),
                            [](const auto& chapter) { return chapter->chapterId == "chapter_wren_10"; }));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_10", 60));
    EXPECT_TRUE(Get<TutorialService>().IsTutorialComplete("start_chapter_wren_10")) << "Wren has said what it is for";
    EXPECT_TRUE(Get<CrewService>().IsCrewFusionUnlocked());
    // The two deckhands that the workshop paid come by mail in a crate, and join as it is emptied.
    for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
    }
    FetchTheMail();
    for (int tap = 0; tap < 6 && !OnGrid("order_change_crate").empty(); ++tap) {
        LookAt(OnGrid("order_change_crate").front());
        Tap(OnGrid("order_change_crate").front());
        player.Wait(1);
    }
    EXPECT_GE(Get<RuntimeCrewDataService>().GetRuntimeCrewData()->availableCrewMembers.size(), 3u) << Situation();
}

TEST_F(CraftsJourney, APedlarCallsAtThePortAndTobiasLetsTheCaptainTradeWithIt) {
    ASSERT_NO_FATAL_FAILURE(SetDownInPort(4));
    CountAsPlayed({"chapter_tobias_1", "chapter_tobias_2", "chapter_tobias_3"});
    // Tobias's chapter waits for level 5, and his words come as it starts.
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_tobias_4,Three"});
    EXPECT_THAT(Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData()->chaptersWaitingToStart,
                testing::Contains("chapter_tobias_4"));
    GiveRenown(5);
    ASSERT_TRUE(Get<TutorialService>().IsTutorialActive());
    EXPECT_EQ(Get<TutorialService>().activeTut->Id(), "start_chapter_tobias_4");
    HearTheTutorialOut();
    // Pedlars call while the captain is away.
    player.Restart(TimeSpan::FromMinutes(10));
    WatchTheStory();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_tobias_4"));
    EXPECT_FALSE(OnGrid("crate_dynamic_trade").empty());
}

}  // namespace
}  // namespace brinehold
