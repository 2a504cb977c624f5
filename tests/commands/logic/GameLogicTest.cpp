/*
 * Exercises the rules for experience, hiring, area unlocking, saved containers, the inventory and
 * upgrade orders against the game's own tables. Tests change a table row or the player's progress
 * first, then act through a command or helper and read the result from the progress data, the data
 * providers or the log. One test also follows the flying sack on the screen, so it depends on the
 * camera, the HUD and real waiting times.
 */
#include <gtest/gtest.h>

#include "app/base/time/TimeService.h"
#include "commands/dispatch/CommandService.h"
#include "commands/logic/GameCommands.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameServices.h"
#include "commands/logic/levels/IGridLevelLogic.h"
#include "commands/logic/levels/IZoneLogic.h"
#include "commands/logic/pirate_level/IPirateLevelLogic.h"
#include "commands/logic/upgrades/IOrderLogic.h"
#include "commands/utilities/ItemTypeViewHelper.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/progression/PirateLevelData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/InventoryService.h"
#include "entities/cameras/CameraService.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Errors.h"
#include "platform/core/Lists.h"
#include "platform/render/world/Camera.h"
#include "support/EventRecorder.h"
#include "support/IslandTest.h"

namespace brinehold {

namespace {

class GameLogicTest : public IslandTest {
protected:
    IGameDataProvider& Data() { return Get<IGameDataProvider>(); }
    void Send(const IGameCommand& command) { Get<IGameServices>().CommandService().ExecuteCommand(command); }
    // Grants experience through the command system, so level-ups and their events follow as they
    // would in play.
    void AddXp(int amount) {
        Execute({.type = "ADD_XP_COMMAND", .output = "FORCED", .count = amount, .vfx = "floating_xp_text_fx"});
    }
};

TEST_F(GameLogicTest, ExperienceClimbsLevelByLevelAndStopsAtTheTop) {
    Tables().GetPirateLevelData(3)->levelUpXp = 100;
    Tables().GetPirateLevelData(4)->levelUpXp = 150;
    Progress()->pirateLevel = 3;
    const EventRecorder<int> levelUps{"pirate_level_up"};
    // Level 3 takes 100 and level 4 takes 150, so 260 leaves 10 at level 5. The event has to come
    // once for each level passed, not once for the whole gain.
    AddXp(260);
    EXPECT_EQ(levelUps.values, (std::vector{4, 5}));
    EXPECT_EQ(Progress()->pirateXp, 10);

    // A level far too high still yields an info, from which the highest level and its experience
    // are read.
    const PirateLevelInfo top = Data().PirateLevelDataProvider().GetPirateLevelInfo(999);
    // The huge amount reaches the top and is cut to RequiredXp; the 5 after it shows that nothing
    // is added once there.
    for (const int amount : {100'000'000, 5}) {
        AddXp(amount);
        EXPECT_EQ(Progress()->pirateLevel, top.MaxLevel - 1);
        EXPECT_EQ(Progress()->pirateXp, top.RequiredXp);
    }
}

TEST_F(GameLogicTest, AHireIsRewardedOnlyOnce) {
    const auto pirate = MakeRef<RuntimePlayerCrewMemberData>();
    pirate->id = "crew_member_gunner_2";
    pirate->uniqueId = 9000;
    Crew()->discoveredCrewMembers.push_back(pirate);
    Tables().GetCrewMemberData(pirate->id)->hireRewardXp = 2;

    Send(HireCrewCommand({}, pirate));
    // The second hire is logged and gives no reward, so the experience stays at 2 and does not
    // become 4.
    Send(HireCrewCommand({}, pirate));
    EXPECT_TRUE(Crew()->IsCrewMemberAvailable(pirate));
    EXPECT_TRUE(reports.Logged("is already hired"));
    EXPECT_EQ(Progress()->pirateXp, 2);
}

TEST_F(GameLogicTest, AnAreaUnlocksOnceAndNotBeforeItsLevel) {
    const UnlockZoneAreaCommand unlock("zone_level_1_rev", "ZoneObjects_1");
    EXPECT_THROW(Send(unlock), ArgumentError);
    Progress()->pirateLevel = 4;
    Send(unlock);
    EXPECT_TRUE(Progress()->IsAreaUnlocked(unlock.ZoneId, unlock.AreaId));
    // The level is high enough now, so this refusal comes from the area being unlocked already.
    EXPECT_THROW(Send(unlock), ArgumentError);
}

TEST_F(GameLogicTest, ASavedContainerFillsWhileThePlayerIsAway) {
    IGridLevelDataProvider& levels = Data().GridLevelDataProvider();
    EXPECT_EQ(levels.GetGridLevelInfo("camp_island_level").GridLevelType, GridLevelType::Camp);
    // A zone is not a grid level, so asking for it as one is an error and not an empty answer.
    EXPECT_THROW(levels.GetGridLevelInfo("zone_level_1_rev"), ArgumentError);
    // Nothing has been saved for this island by the test yet, and its objects are listed all the
    // same.
    EXPECT_FALSE(levels.GetGridEntityInfos("island_level_rev_0").empty());

    const Ref<GridObjectData> tree = Tables().GetGridObjectData("wood_raw_0");
    // The container holds 2 of 5 and lacks 3. The first arrives after the remaining 10 seconds and
    // the other two after 60 each, so it is full at 10 + 60 + 60 = 130 seconds and not at 129.
    tree->containerStorage = 5;
    tree->timeout = {1, 60};
    const auto island = MakeRef<RuntimeLevelData>();
    island->runtimeGridObjects = {MakeRef<RuntimeGridObjectData>(
        RuntimeGridObjectData{.id = "wood_raw_0", .typeId = "wood_raw", .remainingTime = 10, .containedAmount = 2})};
    Get<RuntimeLevelDataService>().SaveRuntimeLevelData("island_level_rev_0", island);
    for (const int seconds : {129, 130}) {
        // Moving the date back on the saved object stands in for time away; the clock itself is
        // not touched.
        island->date = Get<TimeService>().GetServerTime().AddSeconds(-seconds);
        EXPECT_EQ(levels.GetGridEntityInfos("island_level_rev_0").at(0).IsContainerFull, seconds == 130);
    }
}

TEST_F(GameLogicTest, EveryHoardCountsInTheInventory) {
    // Picks a row that has at least level 1 and whose type is kept in the inventory, without tying
    // the test to one id.
    const auto isHoard = [&](const Ref<GridObjectData>& row) {
        return row->level >= 1 && Tables().IsInventoryItemType(row->typeId);
    };
    const Ref<GridObjectData> hoard = Lists::FindFirst(Tables().CombinedGridObjectData(), isHoard);
    hoard->containerStorage = 7;
    ItemTypeViewHelper& inventory = Get<ItemTypeViewHelper>();

    EXPECT_TRUE(inventory.TryAddItemToInventory(hoard->objectId, 3, Vector3::Zero));
    // Each hoard is worth its containerStorage, so three of them count as 3 * 7 = 21.
    EXPECT_EQ(Get<InventoryService>().GetItemQuantity(hoard->typeId), 21);
    // An item of a type that the inventory does not take is refused without a report; the unknown
    // id is refused too, and accounts for the single report expected below.
    EXPECT_FALSE(inventory.TryAddItemToInventory("wood_0", Vector3::Zero));
    EXPECT_FALSE(inventory.TryAddItemToInventory("unknown", Vector3::Zero));
    EXPECT_EQ(reports.Take("GridObjectDataNullException"), 1);
}

// A heap of powder goes into the Hold whole, with a "+4" over it. On Castaway Cay the HUD has no Hold button yet, and
// the hold's flyer went off into the empty corner where the button would be: nothing said where the powder went. Now
// the flyer is the Hold's own sack, named, and rises where the heap was; with the button shown it lands on it.
TEST_F(GameLogicTest, WhatGoesIntoTheHoldShowsWhereItWentWithOrWithoutTheHoldsButton) {
    ItemTypeViewHelper& inventory = Get<ItemTypeViewHelper>();
    const Vector3 heap = Cell(2, 2)->position();
    // The heap has to be in view before its screen position is taken as the flyer's starting
    // point.
    LookAt(Cell(2, 2));
    // Adds the powder, checks that the flyer names the Hold, and returns some time into the flight
    // so that the caller can measure where the sack is.
    const auto flyerAfter = [&](double seconds) {
        ASSERT_TRUE(inventory.TryAddItemToInventory("gunpowder_blast_1", 4, heap));
        player.WaitFor("inventory_fx", 2);
        EXPECT_NE(player.TextOf("inventory_fx").find("Hold"), std::string::npos) << player.TextOf("inventory_fx");
        player.Wait(seconds);
    };
    ASSERT_FALSE(player.Sees("inventory_button"));
    const Vector2 start = Get<CameraService>().activeCamera()->WorldToScreenPoint(heap).XY();
    flyerAfter(0.5);
    EXPECT_LT(Vector2::Distance(player.RectOf("inventory_fx").Center(), start), 200)
        << "the sack flew off to where no button is";
    // The first sack must be gone, or the next lookup could find it instead of the new one.
    player.WaitUntilGone("inventory_fx");

    player.RunCommand("ui_enable_inventory_HUD");
    player.WaitFor("inventory_button");
    const Vector2 button = player.RectOf("inventory_button").Center();
    flyerAfter(0.6);
    // After 0.6 seconds the sack has to be within a third of the way from the button, measured
    // against the full distance from the heap.
    EXPECT_LT(Vector2::Distance(player.RectOf("inventory_fx").Center(), button), Vector2::Distance(start, button) / 3)
        << "the sack is not on its way to the Hold";
}

TEST_F(GameLogicTest, AnUpgradeOrderIsCompleteOnlyWhenEveryLineIsMetExactly) {
    using Lines = std::vector<OrderItemData>;
    IOrderDataProvider& orders = Data().OrderDataProvider();
    // An order without lines counts as complete.
    EXPECT_TRUE(orders.IsOrderCompleted({}));
    EXPECT_TRUE(orders.IsOrderCompleted(Lines{{"wood_1", 5, 5}, {"rope_0", 3, 3}}));
    // The two numbers of a line must be equal: 3 against 2 fails, and so does 5 against 6 below.
    EXPECT_FALSE(orders.IsOrderCompleted(Lines{{"wood_1", 5, 5}, {"rope_0", 3, 2}}));
    EXPECT_FALSE(orders.IsOrderCompleted(Lines{{"wood_1", 5, 6}}));
}

}  // namespace

}  // namespace brinehold
