#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "journeys/campaign/Captain.h"
#include "platform/async/Time.h"

namespace brinehold {
namespace {

using testing::IsSupersetOf;

/// The whole story is played in legs, each short enough for one test. The first leg starts from a fresh install and
/// keeps its device's folder, backend and all, where the next leg opens the game again as the same player would:
/// every move of every leg is a touch.
/// CAMPAIGN_FOLDER names another, for a leg to be played again from a copy of the folder that the last one left.
std::filesystem::path CampaignFolder() {
    const char* chosen = std::getenv("CAMPAIGN_FOLDER");
    return chosen ? std::filesystem::path(chosen) : std::filesystem::current_path() / "campaign_journey";
}

/// Where a leg leaves the clock, so that the next starts the game a little later rather than back in the past.
std::filesystem::path ClockFile() {
    return CampaignFolder() / "clock";
}

PlayerOptions FreshInstall() {
    std::filesystem::remove_all(CampaignFolder());
    std::filesystem::create_directories(CampaignFolder());
    return {.watchesIntro = true, .installation = {.dataFolder = CampaignFolder()}};
}

/// The device as the last leg left it, opened again after a short break.
PlayerOptions ReturningPlayer() {
    std::ifstream clock(ClockFile());
    std::int64_t ticks = 0;
    if (!(clock >> ticks)) {
        throw std::runtime_error("No earlier leg of the campaign has left its game in " + CampaignFolder().string() +
                                 "; the legs run in order.");
    }
    InstallationOptions installation{.dataFolder = CampaignFolder(),
                                     .startTime = DateTime(ticks, DateTimeKind::Utc) + TimeSpan::FromMinutes(2)};
    return {.watchesIntro = true, .installation = installation};
}

/// The first leg is the one that begins on a fresh install; every other goes on from the last.
PlayerOptions OptionsForThisLeg() {
    const std::string leg = testing::UnitTest::GetInstance()->current_test_info()->name();
    return leg.starts_with("FromAFreshInstall") ? FreshInstall() : ReturningPlayer();
}

class CampaignJourney : public Captain {
protected:
    CampaignJourney() : Captain(OptionsForThisLeg()) {}

    /// Notes the time for the next leg, which opens the game where this one leaves it. The leg that sinks the Pale
    /// Lady, whichever it is as the story goes, has heard the words that end the story.
    void HandOver() {
        if (!endedBefore && IsChapterDone("chapter_late_12")) {
            EXPECT_TRUE(heardTheSeaIsFree) << Situation();
        }
        std::ofstream(ClockFile()) << Time::UtcNow().Ticks() << "\n";
    }

    /// Closes the game and opens it again a little later, as a player back from a break does, and puts away the
    /// opening story that it shows again.
    void ComeBackAfterABreak() {
        player.Restart(TimeSpan::FromMinutes(2));
        WatchTheStory();
    }

    const bool endedBefore = IsChapterDone("chapter_late_12");
};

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
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_sea_2", 600));
    EXPECT_EQ(Here(), "island_level_rev_0");
    ComeBackAfterABreak();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_sea_4"));
    EXPECT_EQ(Here(), "island_level_rev_10");
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_sea_5"));
    EXPECT_THAT(Progress()->claimedIslands, IsSupersetOf({"island_level_rev_0", "island_level_rev_10"}));
    HandOver();
}

TEST_F(CampaignJourney, OnFromCottonBeachWrenBuildsTheCutterAndFitsItsNewSails) {
    WatchTheStory();
    ASSERT_TRUE(IsChapterDone("chapter_sea_5"));
    // The cutter wants a wheel from the wheelwright, which waits in the Hold until the ship's card takes it.
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_20"));
    EXPECT_FALSE(OnGrid("ship_3").empty());
    ComeBackAfterABreak();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_sea_6", 800));
    EXPECT_GE(Progress()->pirateLevel, 6);
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_21"));
    HandOver();
}

TEST_F(CampaignJourney, OnFromTheSailsWrenWeavesAndCarvesAndOldInkyIsSunk) {
    WatchTheStory();
    ASSERT_TRUE(IsChapterDone("chapter_wren_21"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_22", 600));
    ASSERT_TRUE(ShipData()->ActiveFigurehead);
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_sea_8", 800));
    ComeBackAfterABreak();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_10", 800));
    EXPECT_GE(Progress()->pirateLevel, 7);
    HandOver();
}

TEST_F(CampaignJourney, OnFromLevelSevenTheOvensWindpostFieldHarpoonHoldARivalAndWrensFurnace) {
    WatchTheStory();
    ASSERT_TRUE(IsChapterDone("chapter_wren_10"));
    // The port's chapters come first, then the western waters and Windpost Field; Harpoon Hold, which beat the cutter
    // at its hardest wall, falls at its easiest, and a rival is sunk in a duel.
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_3", 800));
    EXPECT_TRUE(IsChapterDone("chapter_odessa_2"));
    EXPECT_GE(PlayerData()->pvpWinsCount, 1);
    ComeBackAfterABreak();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_23", 400));
    HandOver();
}

TEST_F(CampaignJourney, OnFromTheFurnaceWrenBuildsTheBrig) {
    WatchTheStory();
    ASSERT_TRUE(IsChapterDone("chapter_wren_23"));
    // The brig wants wood and cloth from the port's plants, and sailcloth and wheels from its workshops.
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_24", 800));
    EXPECT_FALSE(OnGrid("ship_4").empty());
    ComeBackAfterABreak();
    EXPECT_EQ(PlayerData()->currentShipLevelId, "ship_level_4");
    HandOver();
}

TEST_F(CampaignJourney, OnFromTheBrigAtLevelNineWrenBuildsTheFrigate) {
    WatchTheStory();
    ASSERT_TRUE(IsChapterDone("chapter_wren_24"));
    // The frigate wants the port's wood and iron by the hundred, and sailcloth and steel from its workshops: the
    // port is worked for her before the captain sails west.
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_25", 1500));
    ComeBackAfterABreak();
    EXPECT_EQ(Progress()->shipLevel, 5);
    HandOver();
}

TEST_F(CampaignJourney, OnFromTheFrigateTheCaptainSailsWestAndClaimsWindpostField) {
    WatchTheStory();
    ASSERT_TRUE(IsChapterDone("chapter_wren_25"));
    // The western waters open and the field in them is claimed, from a tribe if one has taken it meanwhile; Barnaby's
    // ovens and Tobias's spit go on beside.
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_5", 600));
    ComeBackAfterABreak();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_6", 800));
    EXPECT_THAT(Progress()->claimedIslands, testing::Contains("island_level_rev_1"));
    EXPECT_FALSE(PlayerData()->tribesInvadedIslands.contains("island_level_rev_1"));
    HandOver();
}

TEST_F(CampaignJourney, OnFromWindpostFieldCoralOpensHerTentAndATribesIslandIsFreed) {
    WatchTheStory();
    ASSERT_TRUE(IsChapterDone("chapter_late_6"));
    // Barnaby's ovens bake the biscuit and Coral opens her tent beside them, while Odessa sends the captain to Powder
    // Keep and then to an island that a tribe has taken.
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_coral_1", 800));
    ComeBackAfterABreak();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_9", 800));
    EXPECT_THAT(PlayerData()->playedStrongholdDifficulties["zone_stronghold_type_blast"],
                testing::Not(testing::IsEmpty()));
    HandOver();
}

TEST_F(CampaignJourney, OnFromTheTribesIslandTheAnvilShrineRisesAndTheSouthernShoalsOpen) {
    WatchTheStory();
    ASSERT_TRUE(IsChapterDone("chapter_odessa_9"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_11", 800));
    ComeBackAfterABreak();
    // Level 10 opens the southern shoals.
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_8", 1500));
    EXPECT_GE(Progress()->pirateLevel, 10);
    HandOver();
}

TEST_F(CampaignJourney, InTheSouthernShoalsGnasherIsSunkAndIronBastionStormed) {
    WatchTheStory();
    ASSERT_TRUE(IsChapterDone("chapter_late_8"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_9", 1500));
    ComeBackAfterABreak();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_14", 1500));
    EXPECT_THAT(PlayerData()->playedStrongholdDifficulties["zone_stronghold_type_impact"],
                testing::Not(testing::IsEmpty()));
    HandOver();
}

TEST_F(CampaignJourney, PastIronBastionWrenBuildsTheGalleonAndTheCaptainSinksThePaleLady) {
    WatchTheStory();
    ASSERT_TRUE(IsChapterDone("chapter_odessa_14"));
    // The fights in the south have brought level 12 and the galleon on the way; the last fog bank lifts for her.
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_10", 800));
    EXPECT_GE(Progress()->pirateLevel, 12);
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_26", 800));
    EXPECT_EQ(Progress()->shipLevel, 6);
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_11", 800));
    ComeBackAfterABreak();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_12", 2000));
    // Claiming the last chapter tells the end of the story, here or in the leg before, which heard it out.
    HearTheStoryEnd();
    HandOver();
}

}  // namespace
}  // namespace brinehold
