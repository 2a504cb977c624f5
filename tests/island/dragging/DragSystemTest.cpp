#include "island/dragging/DragSystem.h"

#include "commands/utilities/GameUtils.h"
#include "entities/cameras/CameraService.h"
#include "entities/hud/HUD_Service.h"
#include "island_hud/orders/OrderListDropComponentHUD.h"
#include "support/EventRecorder.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

class DragSystemTest : public IslandTest {
protected:
    DragSystemTest() { ClearGrid(); }

    void BuildShips(int upToLevel) {
        for (int level = 1; level <= upToLevel; ++level) {
            Execute("build_ship_" + std::to_string(level), Find("ship_" + std::to_string(level - 1)));
            if (level > 1) {
                player.WaitFor("continueButton");
                player.PutTheLevelUpsAway();
                player.Tap("continueButton");
            }
        }
        player.Wait(2);
        // The first ship raises the captain's level, whose celebration opens a moment later over the deck; a drop on
        // it would go back to its cell.
        if (upToLevel == 1) {
            player.WaitFor("pirate_levelUp_dialog/closeButton");
            player.Tap("pirate_levelUp_dialog/closeButton");
            player.WaitUntilGone("pirate_levelUp_dialog");
        }
        player.PutTheLevelUpsAway();
        ClearGrid();
        LookAt(Cell(3, 0));
    }
};

TEST_F(DragSystemTest, AnObjectOnALockedCellStaysAndTheCameraPansAndGlides) {
    const Ref<GameEntity> log = Put("wood_0", 2, 2);
    Cell(2, 2)->cell().lockCell = true;
    const Vector3 start = Get<CameraService>().position();

    player.Drag(PointOn(log), Cell(4, 2)->position());
    const Vector3 released = Get<CameraService>().position();
    player.Wait(1);
    const Vector3 rested = Get<CameraService>().position();
    player.Wait(0.2);

    EXPECT_EQ(On(2, 2), log);
    EXPECT_LT(released.x, start.x - 0.5f);
    EXPECT_LE(rested.x, released.x);
    EXPECT_EQ(Get<CameraService>().position(), rested);
}

TEST_F(DragSystemTest, ADropOnTheWrongGroundLandsBesideTheOldPlace) {
    const Ref<GameEntity> palm = Put("wood_raw_0", 2, 2);
    const EventRecorder<std::string> drops({"entity_drop_to_cell"});

    Drag(palm, Grid().GetAllCellsWithTypeId("ship").back());

    const Ref<GameEntity> cell = palm->grid().pivot;
    EXPECT_EQ(std::abs(cell->row() - 2) + std::abs(cell->column() - 2), 1);
    EXPECT_THAT(drops.values, ElementsAre("grid"));
}

TEST_F(DragSystemTest, ACancelledDragGoesBackToItsCell) {
    const Ref<GameEntity> log = Put("wood_0", 1, 1);
    const EventRecorder<Ref<GameEntity>> events({"start_drag", "cancel_drag", "end_drag"});
    Carry(log, Cell(4, 4));

    player.Away(TimeSpan::FromSeconds(1));
    player.Wait(1);

    EXPECT_THAT(events.ids, ElementsAre("start_drag", "cancel_drag"));
    EXPECT_LT(Vector3::Distance(log->position(), Cell(1, 1)->position()), 0.01f);
}

// A plank dropped on the Tasks button was set down on a cell hidden behind it.
TEST_F(DragSystemTest, ADropOnAButtonOfTheHudTakesTheObjectBackToItsCell) {
    for (const char* button : {"level_hud/open_chapter_panel", "level_hud/goto_zone"}) {
        SCOPED_TRACE(button);
        Put("wood_0", 2, 1);
        const Ref<GameEntity> plank = Put("wood_3", 1, 1);
        LetGoOn(plank, button);
        player.Wait(1);
        EXPECT_EQ(On(1, 1), plank);
        EXPECT_LT(Vector3::Distance(plank->position(), Cell(1, 1)->position()), 0.01f);
        ClearGrid();
    }
}

// A log dropped on the Tasks button went back to its cell, but the ship went on showing the arrow that asks for it.
TEST_F(DragSystemTest, ADropOnAButtonPutsOutTheArrowsOfWhatWouldTakeIt) {
    const Ref<GameEntity> ship = Find("ship_0");
    ASSERT_TRUE(ship);
    const auto showsDrop = [&] { return bool(HandleCast<OrderListDropComponentHUD>(Get<HUD_Service>().GetHUD(ship))); };
    const Ref<GameEntity> log = Put("wood_0", 1, 1);
    const Vector3 start = PointOn(log);
    player.TouchDown(start);
    player.MoveTo(start + Vector3::Up);
    player.Wait(0.2);
    ASSERT_TRUE(showsDrop());

    player.MoveTo("level_hud/open_chapter_panel");
    player.Release();
    player.Wait(1);

    EXPECT_EQ(On(1, 1), log);
    EXPECT_FALSE(showsDrop());
}

// A log beside the mailbox's badge stayed put when the stroke that was to carry it crossed the badge first: the drag
// was told apart from a tap only once the finger was over the badge, and was then taken for a touch of the screen's.
TEST_F(DragSystemTest, AStrokeBegunOnAnObjectCarriesItThoughItsFirstMoveCrossesAButton) {
    const Ref<GameEntity> log = Put("wood_0", 1, 1);
    player.TouchDown(PointOn(log));
    player.MoveTo("level_hud/open_chapter_panel", 0);
    player.MoveTo(Cell(3, 3)->position());
    player.Release();
    player.Wait(1);

    EXPECT_EQ(On(3, 3), log);
    EXPECT_FALSE(On(1, 1));
}

TEST_F(DragSystemTest, APieceWhoseRowIsGoneIsReportedAndStillLands) {
    const Ref<GameEntity> log = Put("wood_0", 1, 1);
    log->SetObjectId("retired_wood");
    const EventRecorder<Ref<GameEntity>> ends({"end_drag"});

    Drag(log, Cell(3, 3));

    EXPECT_EQ(On(3, 3), log);
    EXPECT_EQ(ends.ids.size(), 1u);
    EXPECT_EQ(reports.Take("There is no grid object \"retired_wood\""), 1);
}

/// How many pieces stand mounted on the deck each time a mounting is announced.
struct MountedCounter : IEventListener<Variant> {
    explicit MountedCounter(GridService& grid) : grid(grid) {
        EventDispatcherService<Variant>::Subscribe(this, "event_HaveEquippedWeapon");
    }
    void Receive(const std::string&, const Variant&) override {
        counts.push_back(static_cast<int>(grid.GetAllEquippedEquipment().size()));
    }
    GridService& grid;
    std::vector<int> counts;
};

TEST_F(DragSystemTest, AGunOnItsSlotIsEquippedAndCannotBeDraggedOff) {
    BuildShips(1);
    const Ref<GameEntity> gun = Put("weapon_1_rarity_0_tutorial", 2, 2);
    const Ref<GameEntity> slot = Grid().GetAllCellsWithTypeId("extension").at(0);
    const EventRecorder<Variant> tasks({"event_HaveEquipped", "event_HaveEquippedArmor", "event_HaveEquippedWeapon",
                                        "event_HaveEquippedBlastEquipment", "event_HaveEquippedBlastWeapon"});

    const MountedCounter mounted(Grid());

    Drag(gun, slot);
    EXPECT_THAT(tasks.ids, ElementsAre("event_HaveEquipped", "event_HaveEquippedWeapon",
                                       "event_HaveEquippedBlastEquipment", "event_HaveEquippedBlastWeapon"));
    // A task that counts the mounted guns hears of this one when it already stands on the deck.
    EXPECT_THAT(mounted.counts, ElementsAre(1));

    Drag(gun, Cell(2, 2));
    EXPECT_EQ(gun->grid().pivot, slot);
}

TEST_F(DragSystemTest, AFigureheadIsActiveOnItsHolderWhichRefusesItsTwin) {
    BuildShips(3);
    const Ref<GameEntity> holder = Grid().GetAllCellsWithTypeId("figurehead_holder").at(0);
    const Ref<GameEntity> first = Put("blast_figurehead_1", 1, 2);
    const Ref<GameEntity> twin = Put("blast_figurehead_1", 4, 2);

    Drag(first, holder);
    ASSERT_TRUE(ShipData()->ActiveFigurehead);
    EXPECT_EQ(ShipData()->ActiveFigurehead->LevelLocatedId, PlayerData()->currentShipLevelId);
    EXPECT_TRUE(player.Sees(Target::Text("+8% blast damage")));
    player.WaitFor(Target::Text("+8% blast resistance"));

    Drag(twin, holder);
    EXPECT_EQ(On(4, 2), twin);
    EXPECT_EQ(ShipData()->ActiveFigurehead->UniqueId, first->uniqueId());

    Drag(first, Cell(1, 2));
    EXPECT_FALSE(ShipData()->ActiveFigurehead);
}

}  // namespace
}  // namespace brinehold
