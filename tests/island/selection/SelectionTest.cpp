#include "commands/utilities/GameUtils.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "entities/cameras/CameraService.h"
#include "entities/factory/FactorySteps.h"
#include "island/grid/GridService.h"
#include "island/selection/NavigationHUDSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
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
