#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "journeys/campaign/Captain.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {
namespace {

/// Brinehold's chapters played by touches, from a captain set down at the port at pirate level 3.
class CampJourney : public Captain {
protected:
    void ArriveAtBrinehold() {
        WatchTheStory();
        // The opening is not played here: its tutorials are put away and the port's first chapter is begun.
        auto& tutorials = Get<TutorialService>();
        for (const char* opening : {"merge_and_order", "collect_chapter_A"}) {
            tutorials.ForceCompleteTutorial(opening, false);
        }
        if (tutorials.IsTutorialActive()) {
            tutorials.CompleteCurrentTutorial();
        }
        Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData()->currentChapters.emplace();
        Get<CommandSystem>().Execute({}, CommandRecords::AddXp(20 + 30 + 60, "test"), Vector3::Zero, nullptr, nullptr);
        player.Tap("pirate_levelUp_dialog/closeButton");
        GoTo("camp_island_level");
        Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_camp_1,Main"});
    }
};

TEST_F(CampJourney, TheFogLiftsAndTheRotHealsOverARestart) {
    ArriveAtBrinehold();
    PlayUntilChapter("chapter_camp_2");
    EXPECT_TRUE(OnGrid("camp_cloud_0").empty());
    player.Restart(TimeSpan::FromMinutes(2));
    // The opening was put away without a save, so the story is told again.
    WatchTheStory();
    PlayUntilChapter("chapter_camp_3");
    EXPECT_TRUE(IsChapterDone("chapter_camp_2"));
}

}  // namespace
}  // namespace brinehold
