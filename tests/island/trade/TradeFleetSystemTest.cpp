/*
 * Runs the trade fleet through its cycle of Cooldown and Order and checks its orders, deliveries
 * and payments. The fixture sets up a pier at the camp at the unlock level; a test then lets the
 * clock change the state or puts its own order on the pier. FillSlot takes goods off the grid,
 * RewardSlot then pays for the filled slot, and RewardTradeFleetOrder comes last: it hands over
 * the crate and starts the cooldown.
 */
#include "island/trade/TradeFleetSystem.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/economy/TradeFleetOrderData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/LootHolderComponent.h"
#include "platform/core/Lists.h"
#include "platform/scene/Node.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

using OrderSlot = TradeFleetComponent::OrderSlot;

class TradeFleetSystemTest : public IslandTest {
protected:
    TradeFleetSystemTest() {
        GoTo("camp_island_level");
        // The camp's own pier still lies under its cloud.
        Spawn("trade_fleet_0");
        Progress()->pirateLevel = Config()->tradeFleetPirateLevelUnlock;
        // One step lets the system act on the new level: the pier then stands in Cooldown with two
        // order slots and loot.
        player.Step();
    }

    // Replaces whatever the pier asked for with a single slot and forces the Order state, so that
    // a test need not wait for the clock. Each unit is worth 3, so a target of 2 pays 6.
    void Order(const std::string& id, int target, OrderSlotType type) {
        const OrderSlot slot{.id = id, .target = target, .scRewardPerAmount = 3, .orderSlotType = type};
        Pier().orderSlots = {MakeRef<OrderSlot>(slot)};
        Pier().state = TradeFleetState::Order;
    }

    void WaitFor(TradeFleetState state) {
        player.WaitUntil("the fleet", [&] { return Pier().state == state; });
    }

    TradeFleetSystem& Fleet() { return Get<TradeFleetSystem>(); }
    TradeFleetComponent& Pier() { return Fleet().GetTradeFleetEntity()->tradeFleet(); }
};

TEST_F(TradeFleetSystemTest, ItComesAndGoesByTheClockAlsoWhileTheGameIsClosed) {
    EXPECT_EQ(Pier().state, TradeFleetState::Cooldown);
    EXPECT_EQ(Pier().orderSlots.size(), 2u);
    EXPECT_FALSE(Pier().loot.empty());
    EXPECT_FALSE(Fleet().IsTradeFleetActive());

    player.Restart(TimeSpan::FromSeconds(Config()->tradeFleetCooldownTime + 500));
    WaitFor(TradeFleetState::Order);
    // The 500 seconds beyond the cooldown come off the active time; the tolerance of 10 covers the
    // time that passes while the test waits.
    EXPECT_NEAR(PlayerData()->tradeFleetRemainingTime, Config()->tradeFleetActiveTime - 500, 10);
    EXPECT_TRUE(Fleet().GetTradeFleetEntity()->GetPivot("idle")->ActiveSelf());

    PlayerData()->tradeFleetRemainingTime = 1;
    WaitFor(TradeFleetState::Cooldown);
    EXPECT_FALSE(Fleet().GetTradeFleetEntity()->GetPivot("idle")->ActiveSelf());
}

// The fleet shows its badge as it comes and goes, not its card, so the view stays where the camp opened it or where
// the player has moved it, instead of sweeping off to the pier and leaving the port under the bottom buttons.
TEST_F(TradeFleetSystemTest, ItsComingAndGoingLeavesTheViewAlone) {
    const Vector3 opening = Vector3(Tables().GetLevelDetailsData("camp_island_level")->cameraPosition);
    player.Restart(TimeSpan::FromSeconds(Config()->tradeFleetCooldownTime + 500));
    WaitFor(TradeFleetState::Order);
    auto& camera = Get<CameraService>();
    player.Wait(3);
    EXPECT_EQ(camera.position(), opening) << "the camp opens on its shore";

    const Vector3 elsewhere = opening + Vector3(3, 0, 2);
    camera.SetPosition(elsewhere);
    PlayerData()->tradeFleetRemainingTime = 1;
    WaitFor(TradeFleetState::Cooldown);
    player.Wait(1);
    EXPECT_EQ(camera.position(), elsewhere);
    EXPECT_EQ(HudOf(Fleet().GetTradeFleetEntity()), "trade_fleet_idle_hud");
}

TEST_F(TradeFleetSystemTest, AwayFromHomeOnlyItsRecordMovesOn) {
    // Copied before the trip, because the pier cannot be asked from the other level.
    const std::string wanted = Pier().orderSlots.at(0)->id;
    GoTo("island_level_0");
    PlayerData()->tradeFleetRemainingTime = 0.5f;
    player.WaitUntil("the fleet", [&] { return Fleet().IsTradeFleetActive(); });
    // The fleet is active by its record, yet without its pier on this level a fill is refused and
    // a payment returns -1.
    EXPECT_FALSE(Fleet().FillSlot(wanted));
    EXPECT_EQ(Fleet().RewardSlot(wanted), -1);

    player.Restart();
    GoTo("camp_island_level");
    EXPECT_EQ(Pier().state, TradeFleetState::Order);
    EXPECT_EQ(Pier().orderSlots.at(0)->id, wanted);
    EXPECT_TRUE(Fleet().GetTradeFleetEntity()->GetPivot("idle")->ActiveSelf());
}

TEST_F(TradeFleetSystemTest, OrdersGrowWithTheLevelAndNeverAskForOneThingTwice) {
    // The entries need not be sorted: the highest threshold that is not above the level counts.
    // Level 9 falls under the entry for 1 and gets 2 slots; level 0 reaches none and gets 0.
    Config()->tradeFleetSlots = {{20, 4}, {1, 2}, {10, 3}};
    for (const auto& [level, slots] : {std::pair{0, 0}, {9, 2}, {10, 3}, {25, 4}}) {
        Progress()->pirateLevel = level;
        EXPECT_EQ(std::ssize(Fleet().GetSlots()), slots) << level;
    }
    // 10 / 2 x 0.5 x 25 is 62.5, which goes to the even side.
    EXPECT_EQ(Fleet().GetTargetAmount("wood", 4, 2), 66);
    EXPECT_EQ(Fleet().GetTargetAmount("wood", -9, 1000), 1);
    EXPECT_THROW(Fleet().GetTargetAmount("wood", 4, 0), ContentError);

    // Asking for 99 slots gives no more than there are different things to order, so a second
    // record that asks for wood adds none.
    Config()->tradeFleetSlots = {{0, 99}};
    const std::size_t kinds = Fleet().GetSlots().size();
    Tables().GetTradeFleetOrderData("trade_pearls")->typeOrderList = {{"wood", 1}};
    Tables().GetTradeFleetOrderData("trade_pearls")->scRewardPerAmount.emplace_back("wood", 1);
    EXPECT_EQ(Fleet().GetSlots().size(), kinds);
}

TEST_F(TradeFleetSystemTest, ResourcesAreTakenClosestFirstAndNoExcessIsLost) {
    Order("salt", 10, OrderSlotType::Type);
    Spawn("salt_3");
    EXPECT_FALSE(Fleet().FillSlot("salt"));
    Spawn("salt_2");
    Spawn("salt_1");
    ASSERT_TRUE(Fleet().FillSlot("salt"));
    // The stock was salt_3 (8), salt_2 (4) and salt_1 (2). The 8 alone fell short; 8 + 2 meets the
    // target of 10 exactly, so salt_2 stays behind.
    EXPECT_EQ(CountOf("salt_2"), 1);
    EXPECT_EQ(Fleet().GetSlotOrderAmountAvailable("salt"), 4) << "what is in flight is spent";
    EXPECT_FALSE(Fleet().FillSlot("salt"));
    player.WaitUntil("the salt to arrive", [&] { return !Find("salt_3"); });

    // The 4 of salt_2 covers an order of 1 and leaves 3, which comes back in a crate as salt_1 (2)
    // and salt_0 (1).
    Order("salt", 1, OrderSlotType::Type);
    ASSERT_TRUE(Fleet().FillSlot("salt"));
    EXPECT_EQ(Pier().orderSlots.at(0)->amount, 1);
    const auto& change = Find("order_change_crate")->lootHolder().remainingLoot;
    EXPECT_THAT(Lists::Select(change, &Loot::objectId), testing::UnorderedElementsAre("salt_1", "salt_0"));

    // The last delivery is still in the air.
    GoTo("island_level_0");
}

TEST_F(TradeFleetSystemTest, ASlotPaysOnceAndTheCrateWaitsForRoom) {
    Order("treasury_3", 2, OrderSlotType::Object);
    Pier().loot = {{.lootId = "rope_4", .objectId = "rope_4", .amount = 2}};
    Execute({.type = "SPAWN_ON_GRID", .output = "treasury_3", .count = 3});
    EXPECT_EQ(Fleet().RewardSlot("treasury_3"), -1);
    ASSERT_TRUE(Fleet().FillSlot("treasury_3"));
    EXPECT_EQ(CountOf("treasury_3"), 1);
    // The crate is held back while a slot is still unpaid.
    EXPECT_FALSE(Fleet().RewardTradeFleetOrder());

    Get<RuntimeCurrencyDataService>().SpendSC(1'000'000);
    EXPECT_EQ(Fleet().RewardSlot("treasury_3"), 6);
    EXPECT_EQ(Fleet().RewardSlot("treasury_3"), -1);
    EXPECT_TRUE(Get<RuntimeCurrencyDataService>().HasSC(6));

    FillGrid();
    // A refusal for lack of room costs nothing: once one salt_0 is off the grid, the same call
    // succeeds with the loot intact.
    EXPECT_FALSE(Fleet().RewardTradeFleetOrder());
    const Ref<GameEntity> salt = Find("salt_0");
    Grid().DeAttach(salt);
    salt->Destroy();
    ASSERT_TRUE(Fleet().RewardTradeFleetOrder());
    EXPECT_THAT(Find("trade_fleet_crate")->lootHolder().remainingLoot,
                testing::ElementsAre(testing::Field(&Loot::objectId, "rope_4")));
    EXPECT_EQ(Pier().state, TradeFleetState::Cooldown);
}

}  // namespace
}  // namespace brinehold
