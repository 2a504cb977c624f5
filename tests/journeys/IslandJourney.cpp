/*
 * Plays the island as a player does, with drags and taps, and then checks what lies on the grid,
 * in the purse, on an order or in the crew. Many tests empty the grid with ClearGrid and lay out
 * their own objects with Put, which makes exact counts by CountOf possible. Others travel to a
 * level with GoTo, after setting the captain's level or crew size where the test depends on it.
 * Work that takes time, such as a harvest or a ship being replaced, is waited for through the
 * player or WaitForState before its outcome is checked.
 */
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/Contexts.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/GridCloudSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/Rect.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "support/IslandTest.h"
#include "support/Wording.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

class IslandJourney : public IslandTest {
protected:
    using IslandTest::IslandTest;

    // Taps until the chest is disabled, which is how an emptied one is recognised. The cap of 20
    // makes a chest that never empties fail the check below instead of looping forever.
    void TapUntilGone(const Ref<GameEntity>& chest) {
        for (int taps = 0; chest->isEnabled() && taps < 20; ++taps) {
            Tap(chest);
        }
        EXPECT_FALSE(chest->isEnabled());
    }

    // Counts the highlighted entities of the whole game context, not those about one object, so a
    // marker left behind anywhere shows up in the number.
    static std::size_t Markers() { return Contexts::sharedInstance().game.GetEntities(GameMatcher::Highlight).size(); }
};

TEST_F(IslandJourney, ObjectsAreMovedSwappedAndMerged) {
    ClearGrid();
    const Ref<GameEntity> log = Put("wood_0", 1, 1);
    Put("wood_0", 5, 4);
    Put("rope_0", 4, 1);

    Drag(log, Cell(2, 3));
    EXPECT_EQ(On(2, 3), log);
    EXPECT_EQ(IdOn(1, 1), "");

    // The target cell holds the rope. The log must take the cell while the rope still exists, so
    // the drop neither merges unlike goods nor destroys one.
    Drag(log, Cell(4, 1));
    EXPECT_EQ(On(4, 1), log);
    EXPECT_EQ(CountOf("rope_0"), 1);

    // Carry keeps the log in hand over its partner, since the markers are there only until the
    // release. The merge itself comes with Release.
    Carry(log, Cell(5, 4));
    EXPECT_EQ(Markers(), 2u) << "its partner, and the cell under it";
    player.Release();
    EXPECT_EQ(IdOn(5, 4), "wood_1");
    EXPECT_EQ(CountOf("wood_0"), 0);
    EXPECT_EQ(Markers(), 0u);
}

TEST_F(IslandJourney, AChestIsEmptiedAndItsCoinsAreCollected) {
    const Ref<RuntimeCurrencyData> purse = Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData();
    // A copy of the sum before any tap. The purse is a shared record that is read again after the
    // coin is collected.
    const int gold = purse->softCurrency;

    TapUntilGone(Find("unlocked_tutorial_chest_0"));
    EXPECT_EQ(CountOf("wood_1"), 2);
    // Asserted rather than expected, because the tap below needs a coin to find.
    ASSERT_EQ(CountOf("sc_0"), 2);

    Tap(Find("sc_0"));
    EXPECT_EQ(purse->softCurrency, gold + 5);
}

// Flotsam tapped twice a second on the dinghy's deck spent a charge on each tap, but a coin landed behind the crate,
// under the ship's arrow, and was seen nowhere. Each good now lands where it is seen.
TEST_F(IslandJourney, EachTapOnACrateOnASmallDeckGivesAGoodThatLandsInSight) {
    ClearGrid();
    Drag(Put("wood_0", 1, 1), Find("ship_0"));
    Drag(Put("wood_3", 1, 1), Find("ship_0"));
    player.WaitUntil("the dinghy", [&] { return static_cast<bool>(Find("ship_1")); });
    // The new ship makes a level, which is greeted a moment later.
    player.WaitFor("pirate_levelUp_dialog/closeButton");
    player.PutTheLevelUpsAway();
    // The two logs overpay the ship's order, which leaves change on the grid. Clearing it again
    // keeps the count at the end exact.
    ClearGrid();
    const Ref<GameEntity> pivot = Grid().GetAllCellsWithTypeId("ship").front();
    const Ref<GameEntity> crate = Put("resource_crate", pivot->cell().row, pivot->cell().column);
    LookAt(crate);
    const Camera& camera = *Get<CameraService>().activeCamera();
    for (int tap = 1; tap <= 3; ++tap) {
        // Read anew before each tap, so that every tap is held to spending exactly one charge.
        const int left = crate->lootHolder().GetTotalLootCount();
        Tap(crate);
        player.Wait(1);
        EXPECT_EQ(crate->lootHolder().GetTotalLootCount(), left - 1) << "tap " << tap;
        const Rect hiding = HUD_Service::DrawnRect(*crate, camera);
        for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
            const Ref<GameEntity> good = cell->cell().occupant;
            if (good == crate || good->isShip()) {
                continue;
            }
            // Only the centre of the good's picture has to be clear, so pictures may overlap at
            // their edges.
            const Vector2 seen = HUD_Service::DrawnRect(*good, camera).Center();
            EXPECT_FALSE(hiding.Contains(seen)) << good->objectId() << " lies behind the crate, tap " << tap;
            EXPECT_FALSE(Get<HUD_Service>().BadgeOwnerAt(seen))
                << good->objectId() << " lies under a badge, tap " << tap;
        }
    }
    EXPECT_EQ(Grid().GetAllOccupiedCells().size(), 5u) << "the ship, the crate and a good for each tap";
}

TEST_F(IslandJourney, AnOverpaidOrderGivesChangeAndTheNewShipKeepsItsCargo) {
    ClearGrid();
    const Ref<GameEntity> cargo = Put("rope_0", 1, 1);
    Drag(cargo, Grid().GetAllCellsWithTypeId("ship").back());
    const Ref<GameEntity> raft = Find("ship_0");

    Drag(Put("wood_0", 1, 1), raft);
    // The amount is what has been paid in so far: one wood_0 counts 1 towards the 4 that the raft
    // asks.
    EXPECT_EQ(raft->orderList().OrderAmount("wood"), 1);
    Drag(Put("wood_3", 1, 1), raft);

    ASSERT_TRUE(Find("ship_1"));
    EXPECT_EQ(Find("rope_0")->grid().pivot->typeId(), "ship");
    ASSERT_EQ(CountOf("order_change_crate"), 1) << "9 were paid for 4, and no tier is worth 5";
    // The new ship makes a level, which is greeted a moment later.
    player.WaitFor("pirate_levelUp_dialog/closeButton");
    player.PutTheLevelUpsAway();
    LookAt(Find("order_change_crate"));
    TapUntilGone(Find("order_change_crate"));
    // wood_0 pays 1 and wood_3 pays 8, which makes 9 for an order of 4. The change of 5 comes as a
    // wood_2 worth 4 and a wood_0 worth 1.
    EXPECT_EQ(CountOf("wood_2"), 1);
    EXPECT_EQ(CountOf("wood_0"), 1);
}

// Fed as the hand showed and the Tasks opened at once, the raft grew into the dinghy, and her "+1 Gun slots" then flew
// up across the title of the task on the Tasks.
TEST_F(IslandJourney, TheNewShipsFiguresFlyClearOfTheWordsOfTheTasksOpenedOverThem) {
    Screen::Resize(1280, 720);
    ClearGrid();
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_A,Main"});
    Drag(Put("wood_0", 1, 1), Find("ship_0"));
    Drag(Put("wood_3", 1, 1), Find("ship_0"));
    ASSERT_TRUE(Find("ship_1"));
    player.Tap("open_chapter_panel");
    const GUIService& gui = Get<GUIService>();
    std::string covered;
    int shown = 0;
    // 150 frames of a thirtieth of a second, five seconds in all, ending early at the first words
    // found covered so that the message names them.
    for (int frame = 0; frame < 5 * 30 && covered.empty(); ++frame) {
        player.Wait(1.0 / 30);
        covered = FloatingWordsOverPanelWords(*gui.FloatingUiLayer, *gui.PanelLayer);
        // Counts the frames in which the words are seen. Without it the test would also pass if
        // they never appeared.
        shown += player.Sees(Target::Text("+1 Gun slots")) ? 1 : 0;
    }
    EXPECT_EQ(covered, "");
    EXPECT_GT(shown, 0) << "the new gun slot was never told";
    Screen::Resize(1920, 1080);
}

TEST_F(IslandJourney, ACloudIsLiftedByItsBanner) {
    Progress()->pirateLevel = 4;
    GoTo("island_level_rev_0");
    LookAt(Find("camp_cloud_1_UI"));

    player.Tap("confirmButton/unlocked");

    EXPECT_EQ(CountOf("camp_cloud_1"), 0);
}

// The fog's round signs come green, blue and slate with a padlock, and nothing on the screen said what that meant.
TEST_F(IslandJourney, ATapOnTheFogSaysWhatTheColoursOfItsSignsMean) {
    Progress()->pirateLevel = 4;
    GoTo("camp_island_level");
    const auto fog = Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid("camp_cloud_3");
    ASSERT_FALSE(fog.empty());
    LookAt(fog.front());

    Tap(fog.front());

    player.WaitFor(Target::Text(
        "It lifts for a captain of the level on its round sign: a green one lifts next, a blue one may lift too, and "
        "one with a padlock waits."));
}

TEST_F(IslandJourney, AFlimsyCageOnWindpostFieldLetsOutAPirateToHire) {
    GoTo("island_level_rev_1");
    const Ref<GameEntity> cage = Find("worker_cage_tap_0");
    ASSERT_TRUE(cage);
    // Both sizes are taken before the tap, so the checks hold whatever crew the level starts with.
    const std::size_t discovered = Crew()->discoveredCrewMembers.size();
    const std::size_t active = Crew()->activeCrewMembers.size();
    LookAt(cage);

    Tap(cage);

    EXPECT_FALSE(cage->isEnabled());
    ASSERT_EQ(Crew()->discoveredCrewMembers.size(), discovered + 1);
    EXPECT_EQ(Crew()->activeCrewMembers.size(), active) << "a pirate let out still has to be hired";
}

TEST_F(IslandJourney, AHealerFliesOnUntilItsChargesAreSpent) {
    ClearGrid();
    const Ref<GameEntity> thin = Put("dead_land_object_0", 5, 4);
    const Ref<GameEntity> thick = Put("dead_land_object_1", 2, 4);

    Drag(Put("land_healer_1", 1, 1), thin);
    EXPECT_FALSE(thin->isEnabled());
    // One healer clears the thin patch and flies on with what it has left: 2 are paid into the
    // thick one before it is used up.
    EXPECT_EQ(thick->orderList().OrderAmount("land_healer"), 2);
    EXPECT_FALSE(Find("land_healer_1"));

    // Here the healer is only tapped, not dropped on a target, and has to find the thick patch by
    // itself.
    Tap(Put("land_healer_0", 1, 1));
    player.WaitUntil("the last of the rot to go", [&] { return !thick->isEnabled(); });
}

TEST_F(IslandJourney, TheFirstWorkerJoinsAndHarvestsAPalmThatGrowsBackOvernight) {
    Crew()->shipCrewSize = 2;
    GoTo("island_level_tut_rev_3");
    ASSERT_EQ(Crew()->activeCrewMembers.size(), 1u);
    const Ref<GameEntity> palm = Get<SceneSystem>().GetEntityWithTypeIdOnGrid("wood_raw");
    // The id, the yield and the cell are noted while the palm stands, because another object takes
    // its cell once it is harvested.
    const std::string palmId = palm->objectId();
    const std::string yield = palm->objectContainer().containObject;
    const Ref<GameEntity> cell = palm->grid().pivot;
    const auto [row, column] = std::pair(cell->row(), cell->column());
    const int before = CountOf(yield);

    Tap(palm);
    // Harvest is awaited before IdleHired, as an idle worker could meet the second wait before he
    // had set off.
    WaitForState(Find("crew_member_harvester_w_1"), CrewState::Harvest);
    player.WaitUntil("the palm to fall", [&] { return !palm->isEnabled(); });
    WaitForState(Find("crew_member_harvester_w_1"), CrewState::IdleHired);
    EXPECT_EQ(CountOf(yield), before + 4);
    EXPECT_EQ(On(row, column)->typeId(), "wood_raw_harvested");

    player.Away(TimeSpan::FromSeconds(1));
    player.Restart(TimeSpan::FromHours(8));
    player.WaitUntil(
        "the palm to be back", [&] { return IdOn(row, column) == palmId; }, 1);
    // The same sum as before the night: growing back gives a new palm but no further wood.
    EXPECT_EQ(CountOf(yield), before + 4);
    EXPECT_EQ(Crew()->availableCrewMembers.size(), 1u);
}

TEST_F(IslandJourney, LeavingWhileAWorkerCarriesSomethingLosesNothing) {
    ClearGrid();
    Put("wood_0", 1, 1);
    Put("wood_0", 5, 4);
    WaitForState(AddWorker("crew_member_carpenter_2"), CrewState::CarryMerge);
    // The log in the worker's hands is not counted on the grid, so 1 shows that he left the island
    // in the middle of the job.
    ASSERT_EQ(CountOf("wood_0"), 1);

    GoTo("island_level_rev_0");
    GoTo("island_level_0");

    // Either log may be the one carried, so the merged one may appear on either cell.
    player.WaitUntil("the worker to finish the job", [&] { return IdOn(5, 4) == "wood_1" || IdOn(1, 1) == "wood_1"; });
}

TEST_F(IslandJourney, OnAFullGridAChestAndAPalmKeepWhatTheyHold) {
    ClearGrid();
    const Ref<GameEntity> chest = Put("unlocked_tutorial_chest_0", 5, 1);
    const Ref<GameEntity> palm = Put("wood_raw_0", 2, 3);
    const Ref<GameEntity> worker = AddWorker("crew_member_harvester_r_1");
    // Filled last, once the chest, the palm and the worker have their places.
    FillGrid();
    const int loot = chest->lootHolder().GetTotalLootCount();

    Tap(chest);
    EXPECT_EQ(chest->lootHolder().GetTotalLootCount(), loot);

    Tap(palm);
    // The worker still goes through his harvest on a full grid. What must not happen is that the
    // palm loses its yield, which the last check covers.
    WaitForState(worker, CrewState::Harvest);
    WaitForState(worker, CrewState::IdleHired);
    EXPECT_TRUE(player.Sees(Target::Text("No room! Merge or sell something to free a cell.")));
    EXPECT_TRUE(palm->objectContainer().IsFull());
}

class IslandJourneyInThrees : public IslandTest {
protected:
    // Runs the same island with merging by threes, where a pair is not enough.
    IslandJourneyInThrees() : IslandTest(WithMergeThree()) {}
};

TEST_F(IslandJourneyInThrees, APairStaysAndFiveMakeTwo) {
    ClearGrid();
    Put("wood_0", 4, 3);
    Drag(Put("wood_0", 1, 1), Cell(4, 3));
    EXPECT_EQ(CountOf("wood_0"), 2);

    ClearGrid();
    for (int column = 1; column <= 4; ++column) {
        Put("wood_0", 4, column);
    }
    // Row 3 lies between this log and the row of four, so it belongs to no group. The dropped log
    // makes the row five, which become two wood_1.
    Put("wood_0", 2, 4);
    Drag(Put("wood_0", 1, 1), Cell(4, 3));

    EXPECT_EQ(CountOf("wood_1"), 2);
    EXPECT_EQ(CountOf("wood_0"), 1) << "the one that touched none of them";
}

}  // namespace
}  // namespace brinehold
