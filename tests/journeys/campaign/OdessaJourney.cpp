#include <gmock/gmock.h>

#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/records/progression/ChapterData.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "journeys/campaign/Captain.h"

namespace brinehold {
namespace {

/// Odessa's later chapters and Coral's, played by touches from a captain set down in the port with the renown that
/// the story before them brings.
class OdessaJourney : public Captain {
protected:
    /// Raises the captain to the pirate level as the fights at sea would, which the sea's journeys play.
    void GiveRenown(int pirateLevel) {
        while (Progress()->pirateLevel < pirateLevel) {
            Get<CommandSystem>().Execute({}, CommandRecords::AddXp(40, "test"), Vector3::Zero, nullptr, nullptr);
            PutAwayTheLevelCards(1);
        }
        // Several levels at once queue their cards, and the last can come a moment after its experience.
        PutAwayTheLevelCards(6);
    }

    void PutAwayTheLevelCards(int looks) {
        for (int look = 0; look < looks; ++look) {
            player.Wait(0.5);
            if (player.Sees("pirate_levelUp_dialog/closeButton")) {
                player.Tap("pirate_levelUp_dialog/closeButton");
                player.Wait(1);
            }
        }
    }

    /// Plays the opening, puts the port's story away, lifts the port's first fogs by their banners and starts the
    /// chapter as the one before it would.
    void SetDownInPort(int pirateLevel, int fogsLifted, const std::string& chapterId) {
        ASSERT_NO_FATAL_FAILURE(PlayTheOpening());
        HearTheTutorialOut();
        auto& chapters = Get<RuntimeChaptersProgressionDataService>();
        chapters.GetRuntimeChapterProgressionData()->currentChapters.emplace();
        GiveRenown(pirateLevel);
        for (int fog = 0; fog < fogsLifted; ++fog) {
            const std::string banner = "camp_cloud_" + std::to_string(fog) + "_UI";
            for (int move = 0; move < 6 && !OnGrid(banner).empty(); ++move) {
                PutAwayTheLevelCards(1);
                for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
                }
                TaskData lift;
                lift.target = "camp_cloud_" + std::to_string(fog);
                skills.at(TaskType::OpenIslandCloudPatch)(lift, {});
            }
            ASSERT_TRUE(OnGrid(banner).empty()) << Situation();
        }
        const Ref<ChapterData> chapter = Tables().GetChapterData(chapterId);
        ASSERT_TRUE(chapter);
        for (const std::string& before : chapter->requiredChapters) {
            chapters.GetCompletedChapters().push_back(before);
        }
        Execute({.type = "INITIALISE_CHAPTER", .output = chapterId + "," + std::string(EnumName(chapter->threadType))});
    }
};

TEST_F(OdessaJourney, TheMerchantShipsAreLoadedAtThePierAndSailOverARestart) {
    ASSERT_NO_FATAL_FAILURE(SetDownInPort(7, 5, "chapter_odessa_7"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_odessa_7"));
    player.Restart(TimeSpan::FromMinutes(2));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_7", 600));
    // The ships left their crate on the pier, and Odessa's next chapter waits for the western waters.
    EXPECT_FALSE(OnGrid(Constants::TRADE_FLEET_CRATE_ID).empty());
    EXPECT_THAT(Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData()->chaptersWaitingToStart,
                testing::Contains("chapter_odessa_8"));
}

TEST_F(OdessaJourney, CoralOpensHerTentToShowHerShelves) {
    ASSERT_NO_FATAL_FAILURE(SetDownInPort(8, 6, "chapter_coral_1"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_coral_1"));
}

TEST_F(OdessaJourney, TheAnvilAndVolcanoShrinesRiseFromUnderTheirFogs) {
    ASSERT_NO_FATAL_FAILURE(SetDownInPort(10, 6, "chapter_odessa_10"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_11", 600));
    EXPECT_TRUE(OnGrid("camp_cloud_6_UI").empty());
    EXPECT_FALSE(OnGrid("impact_wonder_1").empty());
    player.Restart(TimeSpan::FromMinutes(2));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_13", 600));
    EXPECT_TRUE(OnGrid("camp_cloud_7_UI").empty());
    EXPECT_FALSE(OnGrid("blast_wonder_1").empty());
}

}  // namespace
}  // namespace brinehold
