#include <gmock/gmock.h>

#include "data/records/save/RuntimeProgressionData.h"
#include "journeys/campaign/Captain.h"

namespace brinehold {
namespace {

using testing::IsSupersetOf;

/// From a fresh install through the whole story, by touches alone, with restarts on the way.
class CampaignJourney : public Captain {};

TEST_F(CampaignJourney, FromAFreshInstallThroughBrineholdToAFlagOnCottonBeach) {
    ASSERT_NO_FATAL_FAILURE(PlayTheOpening());
    // Wren's sloop is built from the ship's own card on the way.
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_1"));
    EXPECT_FALSE(OnGrid("ship_2").empty());
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_camp_3"));
    player.Restart(TimeSpan::FromMinutes(2));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_camp_6"));
    player.Restart(TimeSpan::FromMinutes(2));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_camp_9", 800));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_sea_2"));
    EXPECT_EQ(Here(), "island_level_rev_0");
    player.Restart(TimeSpan::FromMinutes(2));
    WatchTheStory();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_sea_4"));
    EXPECT_EQ(Here(), "island_level_rev_10");
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_sea_5"));
    EXPECT_THAT(Progress()->claimedIslands, IsSupersetOf({"island_level_rev_0", "island_level_rev_10"}));
}

}  // namespace
}  // namespace brinehold
