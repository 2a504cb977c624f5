#include <chrono>
#include <iostream>
#include <map>

#include <gmock/gmock.h>

#include "analytics/client/GA.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/records/progression/ChapterData.h"
#include "data/records/progression/PirateLevelData.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "entities/components/AllComponents.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "journeys/campaign/Captain.h"
#include "platform/async/Time.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Lists.h"
#include "progression/tutorial/TutorialService.h"
#include "support/AnalyticsSinkReader.h"

namespace brinehold {
namespace {

/// The chapters after Old Inky, played by touches from a captain set down in the port with the kraken's renown.
class LateJourney : public Captain {
protected:
    /// Comes home to the port by touches, wherever the captain is.
    void PutIntoPort() {
        for (int move = 0; move < 60 && Here() != "camp_island_level"; ++move) {
            for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
            }
            if (!FinishABattle()) {
                LandOn("camp_island_level");
            }
        }
        ASSERT_EQ(Here(), "camp_island_level") << Situation();
        player.Wait(3);
    }

    /// The ship that Wren's thread has built by this level, with the guns that the fights and chests have given by
    /// then mounted on its deck by hand.
    void FitOut(const std::string& shipLevel, const std::string& gun, int guns) {
        ASSERT_NO_FATAL_FAILURE(PutIntoPort());
        Execute({.type = "UPDATE_SHIP", .output = shipLevel});
        player.Wait(3);
        for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
        }
        // The guns of the ship before move over to the new deck; the new ones go on the slots still free.
        for (int mounted = 0; mounted < guns; ++mounted) {
            Ref<GameEntity> slot;
            for (const Ref<GameEntity>& cell : Grid().GetAllCellsWithTypeId("extension")) {
                if (!cell->cell().occupant) {
                    slot = cell;
                    break;
                }
            }
            if (!slot) {
                break;
            }
            const Ref<GameEntity> cell = Grid().GetFreeCell({"grid"});
            ASSERT_TRUE(cell);
            Drag(Put(gun, cell->row(), cell->column()), slot);
            player.Wait(1);
        }
    }

    /// Puts to sea, wherever the captain is, and has a look at the chart.
    void LookAtTheChart() {
        for (int move = 0; move < 20 && !IsAtSea(); ++move) {
            for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
            }
            PutToSea();
        }
        ASSERT_TRUE(IsAtSea()) << Situation();
        OpenTheChartArea();
    }

    /// Sails to an island that a tribe holds and storms its fort until the tribe is gone.
    void FreeTheIsland(const std::string& island) {
        const auto held = [&] { return PlayerData()->tribesInvadedIslands.contains(island); };
        for (int move = 0; move < 150 && held(); ++move) {
            for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
            }
            // The tribe's ships may sink her on the way.
            if (!RaiseTheSunkShip() && !FinishABattle() && !StormATribesFort()) {
                LandOn(island);
            }
        }
        ASSERT_FALSE(held()) << Situation();
    }

    /// Plays on until a tribe holds the island. A convoy puts out as the chart is looked at once the tribes' wait has
    /// run out, walls in the island that it leaves and takes the one it sails for when it makes land, which it does
    /// while the game is shut. Islands that the tribes take meanwhile are stormed and freed, so that they keep islands
    /// to sail from and to.
    void WaitForATribeToTake(const std::string& island) {
        const auto held = [&] { return PlayerData()->tribesInvadedIslands.contains(island); };
        int convoys = 0;
        while (!held()) {
            ASSERT_LT(convoys, 6) << "no tribe has taken " << island << "; " << Situation();
            std::vector<std::string> others;
            for (const auto& [taken, tribe] : PlayerData()->tribesInvadedIslands) {
                others.push_back(taken);
            }
            for (const std::string& taken : others) {
                ASSERT_NO_FATAL_FAILURE(FreeTheIsland(taken));
            }
            if (PlayerData()->tribesSpawnRemainingTime > 0) {
                player.Restart(TimeSpan::FromSeconds(PlayerData()->tribesSpawnRemainingTime + 60));
            }
            ASSERT_NO_FATAL_FAILURE(LookAtTheChart());
            ASSERT_EQ(PlayerData()->activeTribes.size(), 1u) << Situation();
            ++convoys;
            if (!held()) {
                player.Restart(TimeSpan::FromMinutes(30));
                ASSERT_NO_FATAL_FAILURE(LookAtTheChart());
                ASSERT_TRUE(PlayerData()->activeTribes.empty()) << Situation();
            }
        }
        std::cout << "Convoys put out until a tribe took " << island << ": " << convoys << "\n";
    }

    /// Lifts a fog of the port by its banner, as the chapter that asks for it would.
    void LiftFog(const std::string& cloud) {
        // The fog's banner is looked for in port, where it stands.
        const auto lifted = [&] { return Here() == "camp_island_level" && OnGrid(cloud + "_UI").empty(); };
        for (int move = 0; move < 12 && !lifted(); ++move) {
            for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
            }
            TaskData lift;
            lift.target = cloud;
            skills.at(TaskType::OpenIslandCloudPatch)(lift, {});
        }
        ASSERT_TRUE(lifted()) << Situation();
    }

    /// Starts a chapter of a side thread as the one before it would, with the chapters it waits for counted as
    /// played, except for those named.
    void StartChapter(const std::string& chapterId, const std::vector<std::string>& stillToPlay = {}) {
        auto& chapters = Get<RuntimeChaptersProgressionDataService>();
        const Ref<ChapterData> chapter = Tables().GetChapterData(chapterId);
        ASSERT_TRUE(chapter);
        for (const std::string& before : chapter->requiredChapters) {
            if (!Lists::Contains(stillToPlay, before)) {
                chapters.GetCompletedChapters().push_back(before);
            }
        }
        Execute({.type = "INITIALISE_CHAPTER", .output = chapterId + "," + std::string(EnumName(chapter->threadType))});
    }

    void OpenArea(const std::string& area) {
        for (int move = 0; move < 8 && !IsAreaOpen(area); ++move) {
            for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
            }
            OpenTheChartArea();
        }
        ASSERT_TRUE(IsAreaOpen(area)) << Situation();
    }

    bool IsAreaOpen(const std::string& area) {
        const auto& opened = Progress()->zoneAreasUnlocked;
        return opened.contains("zone_level_1_rev") && Lists::Contains(opened.at("zone_level_1_rev"), area);
    }

    /// The rest of the state that the story leaves in the south: the port's fogs and the chart's areas lifted, and
    /// the frigate fitted with four common guns besides her first, with the galleon's chapter waiting for its level;
    /// or, once Wren has built it, the galleon with those five guns and the one from the chest that came with her.
    void SetDownInTheSouth(const std::vector<std::string>& fogs, const std::vector<std::string>& areas,
                           bool galleon = false) {
        for (const std::string& cloud : fogs) {
            ASSERT_NO_FATAL_FAILURE(LiftFog(cloud));
        }
        for (const std::string& area : areas) {
            ASSERT_NO_FATAL_FAILURE(OpenArea(area));
        }
        if (galleon) {
            ASSERT_NO_FATAL_FAILURE(FitOut("ship_level_6", "weapon_0_rarity_0", 5));
        } else {
            ASSERT_NO_FATAL_FAILURE(FitOut("ship_level_5", "weapon_0_rarity_0", 4));
            ASSERT_NO_FATAL_FAILURE(StartChapter("chapter_wren_26"));
        }
        ASSERT_NO_FATAL_FAILURE(PutIntoPort());
    }

    /// What the chapters and fights from level 10 on leave over the level that the captain is set down at: those
    /// named, Iron Bastion's first battle and the volcano shrine's order, and the galleon's when it is built.
    void AddTheRenownOf(const std::vector<std::string>& chapters, int level, bool galleon = false) {
        int renown = 90 + 30 + (galleon ? 350 : 0);
        for (const std::string& chapter : chapters) {
            renown += Tables().GetChapterData(chapter)->experience;
        }
        for (int below = 10; below < level; ++below) {
            renown -= Tables().GetPirateLevelData(below)->levelUpXp;
        }
        ASSERT_GE(renown, 0);
        Get<CommandSystem>().Execute({}, CommandRecords::AddXp(renown, "test"), Vector3::Zero, nullptr, nullptr);
    }

    /// Shuts the game and opens it again after a while away, which `Lap` does not count as play.
    void ComeBackAfter(TimeSpan away) {
        player.Restart(away);
        timeAway = timeAway + away;
    }

    /// Says how far the story has come since the first lap began, in minutes of play on the game's clock and in
    /// seconds that the test took, and with what renown.
    void Lap(const std::string& what) {
        if (!lapsStarted) {
            lapsStarted = true;
            playStart = Time::UtcNow();
            testStart = std::chrono::steady_clock::now();
            timeAway = TimeSpan();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - testStart).count();
        std::cout << what << " after " << (Time::UtcNow() - playStart - timeAway).TotalMinutes()
                  << " game-minutes of play (" << seconds << " s of test), at level " << Progress()->pirateLevel
                  << " with " << Progress()->pirateXp << " renown\n";
    }

    bool lapsStarted = false;
    DateTime playStart;
    std::chrono::steady_clock::time_point testStart;
    TimeSpan timeAway;

    /// Plays until each chapter in turn is done, and says when each was, in game-minutes from the start and in
    /// seconds of the test.
    void PlayThrough(const std::vector<std::string>& chapterIds, DateTime start, int moveLimit = 600) {
        for (const std::string& chapterId : chapterIds) {
            ASSERT_NO_FATAL_FAILURE(PlayUntilDone(chapterId, moveLimit));
            std::cout << chapterId << " done after " << (Time::UtcNow() - start).TotalMinutes() << " game-minutes, "
                      << std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count()
                      << " s, level " << Progress()->pirateLevel << " xp " << Progress()->pirateXp << "\n";
        }
    }

    /// When the stretch being timed began, on the clock of the test.
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();

    /// Notes where the game's analytics stand, so that the renown told afterwards is the renown earned since.
    void StartCountingRenown() {
        player.WaitUntil("analytics to be delivered", [] { return !analytics::GA::HasPendingEvents(); });
        renownCounted = AnalyticsSinkReader(player.Backend()).Payloads("xp_earn").size();
        chaptersCounted = Get<RuntimeChaptersProgressionDataService>().GetCompletedChapters().size();
    }

    /// The renown earned since counting started, by what it was earned for, as the game's analytics tell it. The
    /// chapters' renown carries no source, and is told apart by the chapters finished meanwhile.
    void TellTheRenownBySource() {
        player.WaitUntil("analytics to be delivered", [] { return !analytics::GA::HasPendingEvents(); });
        const auto earned = AnalyticsSinkReader(player.Backend()).Payloads("xp_earn");
        std::map<std::string, int> bySource;
        int total = 0;
        for (std::size_t next = renownCounted; next < earned.size(); ++next) {
            const int amount = std::stoi(earned[next]["amount"].ToString());
            bySource[earned[next]["target_id"].ToString()] += amount;
            total += amount;
        }
        const auto& completed = Get<RuntimeChaptersProgressionDataService>().GetCompletedChapters();
        int chapters = 0;
        for (std::size_t next = chaptersCounted; next < completed.size(); ++next) {
            chapters += Tables().GetChapterData(completed[next])->experience;
            std::cout << "renown from the chapter " << completed[next] << ": "
                      << Tables().GetChapterData(completed[next])->experience << "\n";
        }
        bySource[""] -= chapters;
        for (const auto& [source, amount] : bySource) {
            std::cout << "renown from " << (source.empty() ? "other awards without a source" : source) << ": " << amount
                      << "\n";
        }
        std::cout << "renown in all: " << total << ", of it from chapters: " << chapters << "\n";
    }

    std::size_t renownCounted = 0;
    std::size_t chaptersCounted = 0;

    /// As the western waters leave the captain: level 9 in the brig with her four guns, the port's fogs up to the
    /// bakery's lifted and the western waters open, with Marlow waiting for level 10.
    void SetDownAtLevelNine() {
        ASSERT_NO_FATAL_FAILURE(ComeHomeFromTheKraken(9, "chapter_late_7", {}));
        ASSERT_NO_FATAL_FAILURE(OpenArea("ZoneObjects_3"));
        for (const char* cloud :
             {"camp_cloud_0", "camp_cloud_1", "camp_cloud_2", "camp_cloud_3", "camp_cloud_4", "camp_cloud_5"}) {
            ASSERT_NO_FATAL_FAILURE(LiftFog(cloud));
        }
        ASSERT_NO_FATAL_FAILURE(FitOut("ship_level_4", "weapon_0_rarity_0", 4));
        std::cout << "Set down at level " << Progress()->pirateLevel << " with " << Progress()->pirateXp << " renown\n";
    }

    void ComeHomeFromTheKraken(int pirateLevel, const std::string& firstChapter = "chapter_late_1",
                               const std::vector<std::string>& fogsLifted = {"camp_cloud_0", "camp_cloud_1",
                                                                             "camp_cloud_2", "camp_cloud_3"}) {
        // The opening is played for real; the port and the Brine Sea are not, so their chapters are put away and
        // the captain is given the renown that they bring.
        ASSERT_NO_FATAL_FAILURE(PlayTheOpening());
        HearTheTutorialOut();
        Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData()->currentChapters.emplace();
        // The chart's areas that the sea's chapters open are opened by the chart, each at its level.
        for (const auto& [level, area] : {std::pair{4, "ZoneObjects_1"}, std::pair{6, "ZoneObjects_2"}}) {
            GiveRenown(level);
            for (int move = 0; move < 8 && !IsAreaOpen(area); ++move) {
                for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
                }
                OpenTheChartArea();
            }
            ASSERT_TRUE(IsAreaOpen(area)) << Situation();
        }
        // The port's fogs that those chapters lift are lifted as they would be, by the banners still up, before the
        // renown that would lift the later ones too.
        for (const std::string& cloud : fogsLifted) {
            for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
            }
            TaskData lift;
            lift.target = cloud;
            skills.at(TaskType::OpenIslandCloudPatch)(lift, {});
        }
        GiveRenown(pirateLevel);
        // As the kraken's chapter, or the one before the first played, hands the story on.
        auto& chapters = Get<RuntimeChaptersProgressionDataService>();
        for (const std::string& before : Tables().GetChapterData(firstChapter)->requiredChapters) {
            chapters.GetCompletedChapters().push_back(before);
        }
        const Ref<ChapterData> first = Tables().GetChapterData(firstChapter);
        Execute(
            {.type = "INITIALISE_CHAPTER", .output = firstChapter + "," + std::string(EnumName(first->threadType))});
    }
};

TEST_F(LateJourney, ThePiersFogLiftsAndTobiasShowsThePierAndTheSpitOverARestart) {
    ASSERT_NO_FATAL_FAILURE(ComeHomeFromTheKraken(7));
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_late_2"));
    EXPECT_TRUE(IsChapterDone("chapter_late_1"));
    player.Restart(TimeSpan::FromMinutes(2));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_2"));
    EXPECT_EQ(Here(), "camp_island_level");
    EXPECT_TRUE(OnGrid("camp_cloud_4").empty());
    EXPECT_TRUE(OnGrid("camp_cloud_4_UI").empty());
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_tobias_41"));
    EXPECT_TRUE(IsChapterDone("chapter_tobias_40"));
    // Looking at the spit buys nothing: its fog stays until it is paid for.
    EXPECT_FALSE(OnGrid("premium_land_0_UI").empty());
}

TEST_F(LateJourney, BarnabysFogLiftsInPortAndTheWesternWatersOpenAtLevelEight) {
    ASSERT_NO_FATAL_FAILURE(ComeHomeFromTheKraken(7));
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_late_3"));
    GiveRenown(8);
    // What is done in port goes first, so Barnaby's fog lifts before the captain puts to sea.
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_tobias_42"));
    EXPECT_TRUE(OnGrid("camp_cloud_5_UI").empty());
    // The bakery stands clear of the next fog's banner, and bakes from the port's own wheat and salt.
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_tobias_43"));
    player.Restart(TimeSpan::FromMinutes(2));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_4"));
    EXPECT_TRUE(IsChapterDone("chapter_late_3"));
}

TEST_F(LateJourney, AtLevelSevenTheCaptainWinsADuelRaisesTheFlagTowerAndFiresWrensFurnace) {
    // As the story leaves the captain at level 7: the pier's fog lifted, the flag tower's still up, the cutter built,
    // Odessa's duels still to fight and Wren's furnace waiting for the tower's chapter. The port's chapters go before
    // the grind for the next level.
    ASSERT_NO_FATAL_FAILURE(ComeHomeFromTheKraken(7, "chapter_late_3", {}));
    // The renown of the chapters played at level 7 before these: Marlow's first two after the kraken, and Tobias's
    // pier.
    int renown = 0;
    for (const char* before : {"chapter_late_1", "chapter_late_2", "chapter_tobias_40", "chapter_tobias_41"}) {
        renown += Tables().GetChapterData(before)->experience;
    }
    Get<CommandSystem>().Execute({}, CommandRecords::AddXp(renown, "test"), Vector3::Zero, nullptr, nullptr);
    for (const char* cloud : {"camp_cloud_0", "camp_cloud_1", "camp_cloud_2", "camp_cloud_4"}) {
        ASSERT_NO_FATAL_FAILURE(LiftFog(cloud));
    }
    ASSERT_NO_FATAL_FAILURE(FitOut("ship_level_3", "weapon_0_rarity_0", 2));
    ASSERT_NO_FATAL_FAILURE(StartChapter("chapter_odessa_3"));
    ASSERT_TRUE(Get<TutorialService>().TryLoadTutorial("start_chapter_odessa_3"));
    ASSERT_NO_FATAL_FAILURE(StartChapter("chapter_wren_23", {"chapter_odessa_4"}));
    ASSERT_NO_FATAL_FAILURE(StartChapter("chapter_tobias_42"));
    const DateTime start = Time::UtcNow();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_3"));
    EXPECT_EQ(PlayerData()->pvpWinsCount, 1);
    std::cout << "A rival sunk after " << (Time::UtcNow() - start).TotalMinutes() << " minutes\n";
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_4"));
    EXPECT_TRUE(OnGrid("camp_cloud_3_UI").empty());
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_23", 600));
    std::cout << "The furnace fired after " << (Time::UtcNow() - start).TotalMinutes() << " minutes\n";
}

TEST_F(LateJourney, WindpostFieldIsFoundInTheWesternWatersAndClaimed) {
    ASSERT_NO_FATAL_FAILURE(ComeHomeFromTheKraken(8, "chapter_late_4"));
    // The sea's chapters leave the captain the cutter that Wren's thread has built by level 8, a gun on each slot:
    // from level 8 a tribe may hold the field, and its fort is stormed before anyone lands.
    ASSERT_NO_FATAL_FAILURE(FitOut("ship_level_3", "weapon_0_rarity_0", 2));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_5"));
    EXPECT_EQ(Here(), "island_level_rev_1");
    player.Restart(TimeSpan::FromMinutes(2));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_6"));
    EXPECT_THAT(Progress()->claimedIslands, testing::Contains("island_level_rev_1"));
}

TEST_F(LateJourney, ATribeTakesWindpostFieldAndItsFortFallsToTheCutter) {
    ASSERT_NO_FATAL_FAILURE(ComeHomeFromTheKraken(8, "chapter_late_4"));
    // Armed as in the journey before: the cutter of level 8 with a gun on each slot.
    ASSERT_NO_FATAL_FAILURE(FitOut("ship_level_3", "weapon_0_rarity_0", 2));
    // The western waters open, and with them the tribes put to sea; one of them takes the field before the captain
    // comes, as may happen from level 8.
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_4"));
    ASSERT_NO_FATAL_FAILURE(WaitForATribeToTake("island_level_rev_1"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_5"));
    EXPECT_EQ(Here(), "island_level_rev_1");
    EXPECT_FALSE(PlayerData()->tribesInvadedIslands.contains("island_level_rev_1"));
}

TEST_F(LateJourney, GnasherAndThePaleLadyAreSunkAndTheSeaIsFree) {
    ASSERT_NO_FATAL_FAILURE(ComeHomeFromTheKraken(10, "chapter_late_8"));
    // The western waters, which the fourth of these chapters opens.
    ASSERT_NO_FATAL_FAILURE(OpenArea("ZoneObjects_3"));
    ASSERT_NO_FATAL_FAILURE(FitOut("ship_level_5", "weapon_0_rarity_1", 4));
    const DateTime shark = Time::UtcNow();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_9", 900));
    std::cout << "Gnasher sunk after " << (Time::UtcNow() - shark).TotalMinutes() << " minutes\n";
    EXPECT_TRUE(Get<SceneSystem>().GetAllEntitiesWithObjectId("zone_boss_shark_no_regen").empty() || !IsAtSea());

    // Renown from the fights after, and the galleon that Wren builds at level 12.
    GiveRenown(12);
    ASSERT_NO_FATAL_FAILURE(FitOut("ship_level_6", "weapon_0_rarity_2", 2));
    player.Restart(TimeSpan::FromMinutes(2));
    const DateTime ghost = Time::UtcNow();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_12", 900));
    std::cout << "The Pale Lady sunk after " << (Time::UtcNow() - ghost).TotalMinutes() << " minutes\n";
    // Claiming the last chapter tells the end of the story.
    EXPECT_TRUE(HearTheStoryEnd()) << Situation();
}

TEST_F(LateJourney, FromLevelTenTheFrigateOpensTheShoalsSinksGnasherAndStormsIronBastion) {
    // As the story leaves the captain at level 10: the frigate built and fitted with the guns that the fights gave,
    // the western waters open, the port's fogs up to the anvil shrine's lifted, Odessa at the volcano shrine and
    // Wren's galleon waiting for level 12. From here every move is a touch.
    ASSERT_NO_FATAL_FAILURE(ComeHomeFromTheKraken(10, "chapter_late_8"));
    ASSERT_NO_FATAL_FAILURE(SetDownInTheSouth({"camp_cloud_4", "camp_cloud_5", "camp_cloud_6"}, {"ZoneObjects_3"}));
    ASSERT_NO_FATAL_FAILURE(StartChapter("chapter_odessa_12"));
    Lap("Set down");
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_8"));
    Lap("The southern shoals opened");
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_9", 900));
    Lap("Gnasher sunk");
    ComeBackAfter(TimeSpan::FromMinutes(5));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_13", 900));
    Lap("The volcano shrine raised");
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_14", 900));
    Lap("Iron Bastion stormed");
    EXPECT_EQ(Progress()->pirateLevel, 11);
}

TEST_F(LateJourney, FromLevelElevenTheCaptainEarnsLevelTwelveAndWrenBuildsTheGalleon) {
    // As the journey before leaves the captain past Iron Bastion: level 11 with the renown over it that the chapters
    // and the bastion paid, the southern shoals open and the galleon still waiting for level 12. Gnasher, which the
    // set-down leaves asleep in its corner of the shoals, is out of the way of what follows.
    ASSERT_NO_FATAL_FAILURE(ComeHomeFromTheKraken(11, "chapter_late_10"));
    ASSERT_NO_FATAL_FAILURE(SetDownInTheSouth({"camp_cloud_4", "camp_cloud_5", "camp_cloud_6", "camp_cloud_7"},
                                              {"ZoneObjects_3", "ZoneObjects_4"}));
    ASSERT_NO_FATAL_FAILURE(AddTheRenownOf(
        {"chapter_late_8", "chapter_late_9", "chapter_odessa_12", "chapter_odessa_13", "chapter_odessa_14"}, 11));
    Lap("Set down");
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_10", 1500));
    Lap("Level 12 reached");
    ComeBackAfter(TimeSpan::FromMinutes(3));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_wren_26", 1500));
    Lap("The galleon built");
    EXPECT_FALSE(OnGrid("ship_6").empty());
}

TEST_F(LateJourney, WithTheGalleonTheCaptainSailsPastTheLastFogBankAndSinksThePaleLady) {
    // As the story leaves the captain once Wren has built the galleon at level 12: the galleon fitted with the
    // frigate's guns and the one that came with her, and Marlow's last two chapters to play.
    ASSERT_NO_FATAL_FAILURE(ComeHomeFromTheKraken(12, "chapter_late_11"));
    ASSERT_NO_FATAL_FAILURE(SetDownInTheSouth({"camp_cloud_4", "camp_cloud_5", "camp_cloud_6", "camp_cloud_7"},
                                              {"ZoneObjects_3", "ZoneObjects_4"}, true));
    ASSERT_NO_FATAL_FAILURE(
        AddTheRenownOf({"chapter_late_8", "chapter_late_9", "chapter_odessa_12", "chapter_odessa_13",
                        "chapter_odessa_14", "chapter_late_10", "chapter_wren_26"},
                       12, true));
    Lap("Set down");
    ComeBackAfter(TimeSpan::FromMinutes(5));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_11"));
    Lap("The last waters opened");
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_late_12", 1500));
    Lap("The Pale Lady sunk");
    // Claiming the last chapter tells the end of the story.
    EXPECT_TRUE(HearTheStoryEnd()) << Situation();
}

TEST_F(LateJourney, PowderKeepFallsToTheCutterInTheWesternWaters) {
    ASSERT_NO_FATAL_FAILURE(ComeHomeFromTheKraken(8, "chapter_odessa_8"));
    ASSERT_NO_FATAL_FAILURE(OpenArea("ZoneObjects_3"));
    // The cutter that Wren's thread has built by level 8, with a gun on each of its three slots.
    ASSERT_NO_FATAL_FAILURE(FitOut("ship_level_3", "weapon_0_rarity_0", 2));
    const DateTime start = Time::UtcNow();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_8", 300));
    std::cout << "Powder Keep stormed after " << (Time::UtcNow() - start).TotalMinutes() << " minutes\n";
    EXPECT_THAT(PlayerData()->playedStrongholdDifficulties["zone_stronghold_type_blast"],
                testing::Contains("zone_stronghold_type_blast_battle_1"));
}

TEST_F(LateJourney, IronBastionFallsToTheFrigateInTheSouthernShoals) {
    ASSERT_NO_FATAL_FAILURE(ComeHomeFromTheKraken(10, "chapter_odessa_14"));
    ASSERT_NO_FATAL_FAILURE(OpenArea("ZoneObjects_3"));
    ASSERT_NO_FATAL_FAILURE(OpenArea("ZoneObjects_4"));
    ASSERT_NO_FATAL_FAILURE(FitOut("ship_level_5", "weapon_0_rarity_1", 4));
    const DateTime start = Time::UtcNow();
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_14", 300));
    std::cout << "Iron Bastion stormed after " << (Time::UtcNow() - start).TotalMinutes() << " minutes\n";
    EXPECT_THAT(PlayerData()->playedStrongholdDifficulties["zone_stronghold_type_impact"],
                testing::Contains("zone_stronghold_type_impact_battle_1"));
}

TEST_F(LateJourney, ATribesFortIsStormedAndTheTribesPutToSeaAgainLater) {
    ASSERT_NO_FATAL_FAILURE(ComeHomeFromTheKraken(8, "chapter_odessa_9"));
    ASSERT_NO_FATAL_FAILURE(OpenArea("ZoneObjects_3"));
    ASSERT_NO_FATAL_FAILURE(FitOut("ship_level_3", "weapon_0_rarity_0", 2));
    // The convoy that puts out as the western waters open walls in the island that it leaves; that fort is stormed.
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_odessa_9", 300));
    ASSERT_EQ(PlayerData()->activeTribes.size(), 1u);
    EXPECT_TRUE(PlayerData()->tribesInvadedIslands.empty());

    // The convoy makes land while the game is shut, as the chart shows when it is next opened.
    player.Restart(TimeSpan::FromMinutes(30));
    ASSERT_NO_FATAL_FAILURE(LookAtTheChart());
    ASSERT_TRUE(PlayerData()->activeTribes.empty());
    ASSERT_EQ(PlayerData()->tribesInvadedIslands.size(), 1u);
    const std::string taken = PlayerData()->tribesInvadedIslands.begin()->first;
    ASSERT_NO_FATAL_FAILURE(FreeTheIsland(taken));

    // A while later the next tribe puts to sea, as a captain who looks for forts to storm sees on the chart.
    player.Restart(TimeSpan::FromMinutes(8));
    for (int move = 0; move < 30 && PlayerData()->activeTribes.empty(); ++move) {
        ++moves;
        for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
        }
        skills.at(TaskType::WinFort)({}, {});
    }
    EXPECT_EQ(PlayerData()->activeTribes.size(), 1u);
}

TEST_F(LateJourney, FromTheBrigAtLevelEightTheCaptainSailsWestAndClaimsWindpostFieldFromATribe) {
    // As the story leaves the captain once the brig is built: level 8, the brig's four guns mounted, Marlow about to
    // send her west, Odessa's merchants waiting at the pier, Barnaby's fog still up and Wren's frigate waiting for
    // level 9.
    // The port's fogs up to the pier's are lifted, each by its banner and for certain: the workshops and the
    // port's wheat stand under them.
    ASSERT_NO_FATAL_FAILURE(ComeHomeFromTheKraken(8, "chapter_late_4", {}));
    for (const char* cloud : {"camp_cloud_0", "camp_cloud_1", "camp_cloud_2", "camp_cloud_3", "camp_cloud_4"}) {
        ASSERT_NO_FATAL_FAILURE(LiftFog(cloud));
    }
    ASSERT_NO_FATAL_FAILURE(FitOut("ship_level_4", "weapon_0_rarity_0", 4));
    ASSERT_NO_FATAL_FAILURE(StartChapter("chapter_odessa_7"));
    ASSERT_NO_FATAL_FAILURE(StartChapter("chapter_tobias_42"));
    ASSERT_NO_FATAL_FAILURE(StartChapter("chapter_wren_25"));
    std::cout << "Set down at level " << Progress()->pirateLevel << " with " << Progress()->pirateXp << " renown\n";
    StartCountingRenown();
    const DateTime start = Time::UtcNow();
    wallStart = std::chrono::steady_clock::now();
    ASSERT_NO_FATAL_FAILURE(PlayThrough({"chapter_late_4", "chapter_late_5"}, start));
    EXPECT_EQ(Here(), "island_level_rev_1");
    // The tribes put to sea as the western waters open, and one takes the field before it is rebuilt.
    const DateTime sailing = Time::UtcNow();
    ASSERT_NO_FATAL_FAILURE(WaitForATribeToTake("island_level_rev_1"));
    player.Restart(TimeSpan::FromMinutes(2));
    std::cout << "From the first convoy until the field was taken, and over the restart: "
              << (Time::UtcNow() - sailing).TotalMinutes() << " game-minutes\n";
    ASSERT_NO_FATAL_FAILURE(PlayThrough(
        {"chapter_late_6", "chapter_odessa_7", "chapter_tobias_42", "chapter_tobias_43", "chapter_coral_1"}, start));
    EXPECT_EQ(Progress()->pirateLevel, 9);
    EXPECT_THAT(Progress()->claimedIslands, testing::Contains("island_level_rev_1"));
    EXPECT_FALSE(PlayerData()->tribesInvadedIslands.contains("island_level_rev_1"));
    TellTheRenownBySource();
}

TEST_F(LateJourney, AtLevelNineTheBrigStormsPowderKeepFreesAnIslandRaisesTheAnvilShrineAndReachesLevelTen) {
    // Odessa is sent to Powder Keep and Marlow waits for level 10. Wren's frigate is built in a journey of its own,
    // which would hold the port up here for most of this one's time.
    ASSERT_NO_FATAL_FAILURE(SetDownAtLevelNine());
    ASSERT_NO_FATAL_FAILURE(StartChapter("chapter_odessa_8"));
    StartCountingRenown();
    const DateTime start = Time::UtcNow();
    wallStart = std::chrono::steady_clock::now();
    ASSERT_NO_FATAL_FAILURE(PlayThrough({"chapter_odessa_8", "chapter_odessa_9"}, start));
    player.Restart(TimeSpan::FromMinutes(2));
    ASSERT_NO_FATAL_FAILURE(PlayThrough({"chapter_odessa_10", "chapter_odessa_11", "chapter_late_7"}, start));
    EXPECT_GE(Progress()->pirateLevel, 10);
    TellTheRenownBySource();
}

TEST_F(LateJourney, AtLevelNineWrenBuildsTheFrigateFromThePortsWoodIronSailclothAndSteel) {
    ASSERT_NO_FATAL_FAILURE(SetDownAtLevelNine());
    ASSERT_NO_FATAL_FAILURE(StartChapter("chapter_wren_25"));
    StartCountingRenown();
    const DateTime start = Time::UtcNow();
    wallStart = std::chrono::steady_clock::now();
    ASSERT_NO_FATAL_FAILURE(PlayThrough({"chapter_wren_25"}, start, 1500));
    EXPECT_EQ(Progress()->shipLevel, 5);
    TellTheRenownBySource();
}

}  // namespace
}  // namespace brinehold
