#include "journeys/campaign/Captain.h"

namespace brinehold {
namespace {

/// From a fresh install through the whole story, by touches alone, with restarts on the way.
class CampaignJourney : public Captain {};

TEST_F(CampaignJourney, FromAFreshInstallToBrinehold) {
    WatchTheStory();
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_B"));
    player.Restart(TimeSpan::FromMinutes(5));
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_wren_1"));
    EXPECT_TRUE(IsChapterDone("chapter_B"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_E"));
    EXPECT_EQ(Here(), "island_level_tut_rev_3");
    HearTheTutorialOut();
    player.Restart(TimeSpan::FromMinutes(2));
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_G"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_I"));
    // Marlow has told where the port lies; the way there outlasts a restart.
    HearTheTutorialOut();
    player.Restart(TimeSpan::FromMinutes(2));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_I"));
    EXPECT_EQ(Here(), "camp_island_level");
}

}  // namespace
}  // namespace brinehold
