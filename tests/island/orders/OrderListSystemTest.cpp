/*
 * Fills order lists by dragging goods, by adding amounts or by filling every line at once, and
 * follows them through work, confirmation and reward. A list moves from Order through
 * UnderCompletion to CompleteReady, and the completion event marks the moment it is rewarded. Many
 * tests edit the list's data before filling it, to remove the waiting time or the confirmation, or
 * to demand an arena victory. The rest cover what surrounds a list: when it is open, where change
 * and excess go, and what a save keeps.
 */
#include "island/orders/OrderListSystem.h"

#include "data/records/economy/OrderListData.h"
#include "data/store/DatabaseService.h"
#include "island/orders/OrderChange.h"
#include "island/orders/OrderListArenaStateUpdaterSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Node.h"
#include "support/EventRecorder.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

class OrderListSystemTest : public IslandTest {
protected:
    OrderListSystemTest() { ClearGrid(); }

    OrderListSystem& Orders() { return Get<OrderListSystem>(); }

    /// A dock whose completion leaves it standing.
    Ref<GameEntity> PlainOrder() {
        const Ref<GameEntity> dock = Put("dock_0", 4, 3);
        // With its own command the completed dock gives way to "dock_1", as the test of the
        // successor shows. Cleared, the same object can still be examined afterwards.
        dock->orderList().data->onOrderCompleteCommand = "";
        return dock;
    }

    // Filling the lines this way does not complete the list by itself, so completion has to be
    // tried explicitly.
    void Fill(const Ref<GameEntity>& object) {
        object->orderList().ForceFillAllOders();
        Orders().TryCompleteOrder(object);
    }

    // Listens from before the fixture's body runs, so its count covers the whole test.
    const EventRecorder<Variant> completions{"event_CompleteOrderObject"};
};

TEST_F(OrderListSystemTest, AConverterTakesItsGoodsWorksAndStartsOver) {
    const Ref<GameEntity> shop = Put("T1_converter_0_lvl_0", 4, 3);
    const OrderListComponent& list = shop->orderList();

    // The log is worth more than the wood line still needs, and the surplus comes back as one
    // "wood_2".
    Drag(Put("wood_3", 1, 1), shop);
    EXPECT_EQ(CountOf("wood_2"), 1) << "the change";
    Drag(Put("wood_0", 1, 1), shop);
    EXPECT_EQ(CountOf("wood_0"), 1) << "a filled line takes no more";
    // The rope fills the last open line, and that alone starts the work, without a call to
    // TryCompleteOrder.
    Drag(Put("rope_1", 1, 1), shop);
    EXPECT_EQ(list.currentState, OrderListState::UnderCompletion);
    EXPECT_TRUE(shop->GetPivot("inProgress")->ActiveSelf());

    player.WaitUntil("the work to be done", [&] { return list.currentState == OrderListState::CompleteReady; });
    EXPECT_TRUE(shop->GetPivot("ready")->ActiveSelf());
    // Finished work is not yet a completion: the event comes only with the attempt below, after
    // which the list is back at Order.
    EXPECT_TRUE(completions.ids.empty());
    Orders().TryCompleteOrder(shop);

    EXPECT_EQ(completions.ids.size(), 1u);
    EXPECT_EQ(list.currentState, OrderListState::Order);
    EXPECT_EQ(list.OrderAmount("wood"), 0);
    // The component's own time has to be set back to the full value from the data, or the next
    // round would start with the time already used up.
    EXPECT_EQ(list.completionTime, list.data->completionTime);
}

TEST_F(OrderListSystemTest, APieceWhoseRowIsGoneStartsItsListOverAndIsReported) {
    const Ref<GameEntity> dock = PlainOrder();
    OrderListData& data = *dock->orderList().data;
    // With no time to wait and nothing to confirm, the single attempt in Fill goes all the way to
    // the reward and the reset.
    data.resetWhenCompleted = true;
    data.completionTime = 0;
    data.requiresCompleteConfirmation = false;
    dock->AddGridEquipment({.EquipmentId = "retired_dock", .Level = 1});
    dock->SetObjectId("retired_dock");
    // Noted while the lines are still intact: the reset has to bring back just as many, although
    // the object's id no longer has a row.
    const std::size_t lines = dock->orderList().orderList.size();

    Fill(dock);

    EXPECT_EQ(completions.ids.size(), 1u);
    EXPECT_EQ(dock->orderList().currentState, OrderListState::Order);
    EXPECT_EQ(dock->orderList().orderList.size(), lines);
    EXPECT_EQ(reports.Take("There is no grid object \"retired_dock\""), 1);
}

TEST_F(OrderListSystemTest, AListIsClosedUntilItsLevelAndItsDiscovery) {
    const Ref<GameEntity> log = Put("wood_0", 1, 1);
    const std::vector<std::pair<OrderListData, bool>> cases = {
        {{.minShipLevel = 1}, false},
        {{.minShipLevel = 1, .ignoreOrderShipLevel = {"wood"}}, true},
        {{.prerequisiteDiscovery = "salt_4"}, false},
        {{.prerequisiteDiscovery = "wood_0"}, true},
    };
    for (const auto& [data, isOpen] : cases) {
        EXPECT_EQ(Orders().IsOpenTo(data, *log), isOpen) << data.prerequisiteDiscovery;
    }

    const Ref<GameEntity> jetty = Put("dock_1", 4, 3);
    Drag(log, jetty);
    EXPECT_EQ(jetty->orderList().OrderAmount("wood"), 0);
}

TEST_F(OrderListSystemTest, ALoadThatStandsInFrontOfTheOrderStillFillsIt) {
    const Ref<GameEntity> dock = PlainOrder();
    const Ref<GameEntity> log = Put("wood_0", 1, 1);
    // Grown so tall that the finger's ray meets the carried log before the dock.
    const Handle<SphereCollider> ball = log->viewObject()->GetScriptInChildren<SphereCollider>();
    ASSERT_TRUE(ball);
    ball->SetCenter(Vector3::Up);
    ball->SetRadius(1);

    // The wood can only arrive if the search for a target under the finger looks past the object
    // being carried.
    Drag(log, dock);

    EXPECT_EQ(dock->orderList().OrderAmount("wood"), 1);
}

TEST_F(OrderListSystemTest, AnUnpaidListWaitsAndAConfirmedOneIsRewardedOnce) {
    const Ref<GameEntity> dock = PlainOrder();
    dock->orderList().data->completionTime = 0;
    dock->orderList().hasPurchased = false;
    Fill(dock);
    EXPECT_EQ(dock->orderList().currentState, OrderListState::Order);

    dock->orderList().hasPurchased = true;
    // More attempts than a list without waiting time needs, so a surplus one would show up as a
    // second completion event.
    for (int attempt = 0; attempt < 3; ++attempt) {
        Orders().TryCompleteOrder(dock);
    }

    EXPECT_EQ(completions.ids.size(), 1u);
    EXPECT_EQ(HudOf(dock), "");
}

TEST_F(OrderListSystemTest, AVictoryInItsArenaCompletesAWaitingList) {
    const Ref<GameEntity> dock = PlainOrder();
    OrderListData& data = *dock->orderList().data;
    data.requiresArenaCompletion = "pit";
    data.completionTime = 0;
    data.requiresCompleteConfirmation = false;
    Fill(dock);
    // Without a recorded victory this must change nothing. The second call, made once the arena's
    // id with "_completed" is stored, finds the list and completes it.
    Get<OrderListArenaStateUpdaterSystem>().Initialize();
    EXPECT_EQ(dock->orderList().currentState, OrderListState::RequiresArenaCompletion);

    Get<DatabaseService>().Set("pit_completed", true);
    Get<OrderListArenaStateUpdaterSystem>().Initialize();

    EXPECT_EQ(completions.ids.size(), 1u);
}

TEST_F(OrderListSystemTest, WhatAnUnlimitedLineHoldsInExcessGoesToTheSuccessor) {
    const Ref<GameEntity> dock = Put("dock_0", 4, 3);
    dock->orderList().data->storeUnlimited = {"wood"};
    Orders().AddItemAmountToOrder("wood", 11, dock);

    Orders().CompleteOrder(dock, dock->orderList().data);

    // Of the 11 wood, 3 move on to "dock_1", so 8 were used up by the dock's own line.
    EXPECT_EQ(Find("dock_1")->orderList().OrderAmount("wood"), 3);
}

TEST_F(OrderListSystemTest, ChangeThatFindsNoRoomIsMailed) {
    const Ref<GameEntity> dock = PlainOrder();
    FillGrid();

    OrderChange().Pay("wood", 3, dock);

    // The 3 wood are paid out as two entries, and both travel in the same letter.
    EXPECT_EQ(PlayerData()->messages.back()->payload.size(), 2u);
}

TEST_F(OrderListSystemTest, AHealerInFlightSurvivesASaveAndAKill) {
    const Ref<GameEntity> rot = Put("dead_land_object_2", 4, 3);
    Orders().AddDeadLandOrder(rot, Put("land_healer_1", 1, 1), Cell(4, 3), 0.5f);

    // Saves with no step in between, while the healer is still on its way. It must therefore be
    // found back on its starting cell (1, 1), with its amount intact.
    Execute({.type = "TRIGGER_CLOUD_SAVE"});
    player.Kill();
    player.Start();
    player.WaitUntilStarted();

    ASSERT_EQ(IdOn(1, 1), "land_healer_1");
    EXPECT_EQ(On(1, 1)->objectContainer().currentAmount, 3);
}

}  // namespace
}  // namespace brinehold
