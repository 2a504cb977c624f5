/*
 * Sets the cooldown in the player data to zero, calls the trader spawner and counts the
 * dynamic_trader entities on the grid. The first test follows the rotation through restarts and a
 * changed index, the second the cases in which no trader comes. Config, player data and the stored
 * dynamic_trade_index are shared with the system, so a change made by one step still holds for the
 * next.
 */
#include "island/trade/DynamicTradeSpawnerSystem.h"

#include "data/store/DatabaseService.h"
#include "entities/components/GridComponents.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

class DynamicTradeSpawnerSystemTest : public IslandTest {
protected:
    void TryAfterCooldown() {
        PlayerData()->dynamicTradeCooldown = 0;
        Get<DynamicTradeSpawnerSystem>().TryInstantiateDynamicTrader();
    }

    std::size_t Traders() { return Get<SceneSystem>().GetAllEntitiesWithTypeOnGrid("dynamic_trader").size(); }
};

TEST_F(DynamicTradeSpawnerSystemTest, TradersComeHomeInTurnWithAPauseBetweenThem) {
    Progress()->pirateLevel = Config()->dynamicTradeMinShipLevel;
    TryAfterCooldown();
    EXPECT_EQ(Traders(), 0u);
    GoTo("camp_island_level");
    EXPECT_EQ(Find("dynamic_trader_0")->grid().pivot->row(), 0);

    player.Restart();
    EXPECT_EQ(Traders(), 1u);
    player.Restart(TimeSpan::FromSeconds(Config()->dynamicTradeCoolodown));
    EXPECT_EQ(CountOf("dynamic_trader_1"), 1);

    // An index of 7 does not stall the rotation: the next trader is dynamic_trader_2, and 3 is
    // stored.
    Get<DatabaseService>().Set("dynamic_trade_index", 7, true);
    TryAfterCooldown();
    EXPECT_EQ(CountOf("dynamic_trader_2"), 1);
    EXPECT_EQ(Get<DatabaseService>().Get<int>("dynamic_trade_index"), 3);
    TryAfterCooldown();
    EXPECT_EQ(Traders(), 3u);
}

TEST_F(DynamicTradeSpawnerSystemTest, NobodyComesTooEarlyWithoutRoomOrWithoutARotation) {
    GoTo("camp_island_level");
    EXPECT_EQ(Traders(), 0u);
    Progress()->pirateLevel = Config()->dynamicTradeMinShipLevel;
    FillGrid();
    TryAfterCooldown();
    EXPECT_EQ(Traders(), 0u);
    // A try that finds the grid full starts no new pause, so another may follow at once.
    EXPECT_EQ(PlayerData()->dynamicTradeCooldown, 0);

    Config()->dynamicTradeIds.clear();
    TryAfterCooldown();
    EXPECT_EQ(reports.Take("Unable to find new trader to spawn"), 1);

    Config()->dynamicTradeIds = {"no_such_trader"};
    TryAfterCooldown();
    EXPECT_EQ(reports.Take("no_such_trader is no grid object"), 1);
    EXPECT_EQ(Get<DatabaseService>().Get<int>("dynamic_trade_index"), 0);
}

}  // namespace
}  // namespace brinehold
