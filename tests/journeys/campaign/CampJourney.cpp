/*
 * Plays the port's chapters in one test on top of the opening, restarting the game twice on the
 * way, and stops at the first stretch that fails fatally.
 */
#include "journeys/campaign/Captain.h"

namespace brinehold {
namespace {

/// Brinehold's chapters, played on from the opening's play.
class CampJourney : public Captain {
protected:
    void ArriveAtBrinehold() {
        ASSERT_NO_FATAL_FAILURE(PlayTheOpening());
        ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_camp_1"));
    }
};

TEST_F(CampJourney, ThePortComesBackToLifeOverARestart) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtBrinehold());
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_camp_3"));
    EXPECT_TRUE(OnGrid("camp_cloud_0").empty());
    // PlayUntilChapter returns as soon as the chapter is open, so its tasks may still be
    // unfinished when the game closes.
    player.Restart(TimeSpan::FromMinutes(2));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_camp_3"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_camp_5"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_camp_7"));
    player.Restart(TimeSpan::FromMinutes(2));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_camp_9", 800));
}

}  // namespace
}  // namespace brinehold
