#include "commands/utilities/GameUtils.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/factory/FactorySteps.h"
#include "island/grid/GridService.h"
#include "island/selection/NavigationHUDSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/SpriteRenderer.h"
#include "support/EventRecorder.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

class SelectionTest : public IslandTest {
protected:
    SelectionTest() { ClearGrid(); }
};

TEST_F(SelectionTest, ATapSelectsUntilTheNextOneUnlessTheCellIsLocked) {
    const Ref<GameEntity> dock = Put("dock_0", 4, 3);
    const Ref<GameEntity> coin = Put("sc_0", 1, 1);
    Cell(1, 1)->cell().lockCell = true;
    const EventRecorder<Variant> events({"event_OpenContextUIObject", "tap_nothing"});
    EXPECT_EQ(HudOf(dock), "timed_order_list_hud");

    Tap(dock);
    EXPECT_EQ(HudOf(dock), "order_list_expand_hud");
    Tap(coin);

    EXPECT_EQ(HudOf(dock), "timed_order_list_hud");
    EXPECT_TRUE(coin->isEnabled());
    EXPECT_THAT(events.ids, ElementsAre("event_OpenContextUIObject", "tap_nothing"));
}

// The tap that put a level-up away after a won stage went on to start the next stage beneath it.
TEST_F(SelectionTest, TheTapThatClosesAPopupReachesNothingBeneathIt) {
    const Ref<GameEntity> dock = Put("dock_0", 4, 3);
    // The dock lies in the middle of the screen, where a finger on the popup comes down.
    CameraService& camera = Get<CameraService>();
    const Vector2 middle = Screen::Size() / 2;
    const Vector2 onDock = camera.activeCamera()->WorldToScreenPoint(PointOn(dock, /*forTap=*/true)).XY();
    const Vector3 ground = GameUtils::GetPlaneTouchPos(onDock, camera.activeCamera());
    camera.SetPosition(camera.position() + ground - GameUtils::GetPlaneTouchPos(middle, camera.activeCamera()));
    player.Step();
    Execute({.type = "ADD_XP_COMMAND", .output = "FORCED", .count = 30});
    player.WaitFor("pirate_levelUp_dialog");
    // Put away by the tap, and gone by itself while the finger was still down.
    player.Wait(1);
    player.TouchDown("pirate_levelUp_dialog/closeButton");
    player.Release();
    player.WaitUntilGone("pirate_levelUp_dialog");
    player.Wait(0.5);
    EXPECT_EQ(HudOf(dock), "timed_order_list_hud") << "the tap that closed the popup";

    // It went by itself after three seconds, while the player still read what the level opens, and the tap meant for
    // it lit up what lay beneath. It stands for its words, and while a finger is on it.
    Execute({.type = "ADD_XP_COMMAND", .output = "FORCED", .count = 60});
    player.WaitFor("pirate_levelUp_dialog");
    player.Wait(4.5);
    ASSERT_TRUE(player.Sees("pirate_levelUp_dialog/descriptionText")) << "gone before its words were read";
    player.TouchDown("pirate_levelUp_dialog/closeButton");
    player.Wait(10);
    EXPECT_TRUE(player.Sees("pirate_levelUp_dialog")) << "gone under the finger";
    player.Release();
    player.WaitUntilGone("pirate_levelUp_dialog");
    player.Wait(0.5);
    EXPECT_EQ(HudOf(dock), "timed_order_list_hud") << "the finger that held the popup";

    // Left alone, it still goes by itself.
    Execute({.type = "ADD_XP_COMMAND", .output = "FORCED", .count = 100});
    player.WaitFor("pirate_levelUp_dialog");
    player.WaitUntilGone("pirate_levelUp_dialog", 15);

    player.Tap(middle);
    EXPECT_EQ(HudOf(dock), "order_list_expand_hud") << "a tap there without the popup";
}

// Two quick taps on a crate made a double tap, and the second took nothing out.
TEST_F(SelectionTest, EachOfTwoQuickTapsOnACrateTakesAPieceOut) {
    const Ref<GameEntity> crate = Put("crate_0", 3, 3);
    const int pieces = crate->lootHolder().GetTotalLootCount();
    ASSERT_EQ(pieces, 3);
    player.DoubleTap(PointOn(crate, /*forTap=*/true));
    player.Wait(1);
    EXPECT_EQ(crate->lootHolder().GetTotalLootCount(), pieces - 2);
}

TEST_F(SelectionTest, OnlyOrdersThatTakeTheCarriedObjectOfferADrop) {
    const Ref<GameEntity> open = Put("dock_0", 4, 1);
    const Ref<GameEntity> locked = Put("dock_1", 4, 4);
    locked->objectHUD().HudsData->orderListDenyHUD = "timer_hud";

    Carry(Put("wood_0", 1, 1), Cell(1, 3));
    EXPECT_EQ(HudOf(open), "order_list_drop_component_hud");
    EXPECT_EQ(HudOf(locked), "timer_hud");

    player.Release();
    EXPECT_EQ(HudOf(open), "timed_order_list_hud");
}

TEST_F(SelectionTest, ALongPressDescribesAnObjectFromItsLevelOn) {
    const Ref<GameEntity> dock = Put("dock_0", 4, 3);
    player.Hold(PointOn(dock), 1.5);
    EXPECT_NE(HudOf(dock), "object_description_hud");

    Progress()->pirateLevel = 2;
    player.TouchDown(PointOn(dock));
    player.WaitUntil("the ring", [&] { return HudOf(dock) == "tap_hold_hud"; });
    player.Wait(1);
    player.Release();

    EXPECT_EQ(HudOf(dock), "object_description_hud");
}

TEST_F(SelectionTest, NavigationWrapsPastMembersWithoutAnOrder) {
    const Ref<GameEntity> dock = Put("dock_0", 4, 3);
    Put("rope_0", 1, 1);
    // The ship's card sets the navigation up anew, from the ship's own row.
    for (const char* member : {"dock", "ship"}) {
        Tables().GetSceneObjectHUDData(member)->navigationGroup = {"ship", "rope", "dock", "sails"};
        Tables().GetSceneObjectHUDData(member)->navigationIcon = "icon_anchor";
    }
    NavigationHUDSystem& navigation = Get<NavigationHUDSystem>();
    navigation.Setup("dock");

    navigation.CycleForward();
    EXPECT_EQ(HudOf(Find("ship_0")), "order_list_expand_hud");
    navigation.CycleBack();

    EXPECT_EQ(HudOf(dock), "order_list_expand_hud");
    EXPECT_EQ(HudOf(Find("ship_0")), "timed_order_list_hud");
    EXPECT_EQ(navigation.GetAvailableHUDsForGroup(navigation.navigationGroup), 3);
}

TEST_F(SelectionTest, OnlyASelectableObjectOnAnOpenCellCanBeDeleted) {
    const Ref<GameEntity> kept = Put("dock_0", 4, 1);
    const Ref<GameEntity> gone = Put("dock_0", 4, 4);
    const Ref<GameEntity> place = gone->grid().pivot;
    kept->grid().pivot->cell().lockCell = true;
    ObjectSelectorHUDSystem& selector = Get<ObjectSelectorHUDSystem>();

    selector.DeleteSelectedEntity(kept);
    selector.DeleteSelectedEntity(gone);

    EXPECT_TRUE(kept->isEnabled());
    EXPECT_FALSE(gone->isEnabled());
    EXPECT_FALSE(Get<GridService>().IsOccupied(place));
}

TEST_F(SelectionTest, ALargeObjectIsDrawnAboveItsNearestCell) {
    const Ref<GameEntity> tower = Put("fleet_building_0", 2, 2);
    player.Step();

    for (const Ref<GameEntity>& cell : tower->grid().cells) {
        EXPECT_GE(FactorySteps::Picture(*tower)->sortingOrder, GameUtils::GetBaseSortingOrder(cell) + 100);
        EXPECT_FALSE(cell->cell().isDirty);
    }
}

}  // namespace
}  // namespace brinehold
