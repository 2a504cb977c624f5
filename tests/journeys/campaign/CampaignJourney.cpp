#include "journeys/campaign/Captain.h"

namespace brinehold {
namespace {

/// From a fresh install through the whole story, by touches alone, with restarts on the way.
class CampaignJourney : public Captain {};

TEST_F(CampaignJourney, FromAFreshInstallToTheShipwright) {
    WatchTheStory();
    PlayUntilChapter("chapter_B");
    player.Restart(TimeSpan::FromMinutes(5));
    PlayUntilChapter("chapter_wren_1");
    EXPECT_TRUE(IsChapterDone("chapter_B"));
}

}  // namespace
}  // namespace brinehold
