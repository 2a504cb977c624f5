/*
 * Follows the black market from locked to stocked, through restocks, restarts and visits to
 * another island, and buys from its panel. The stock is seen through the tent while the camp is
 * loaded and through the saved grid object's record while it is not, and the two have to match.
 * Tests that need stock first reach the unlock level, which is what fills the slots. The last test
 * leaves the island aside and checks the weighted draw by counting.
 */
#include "island/trade/BlackMarketSystem.h"

#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/shop/BlackMarketItemData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/TaskEvents.h"
#include "platform/core/Lists.h"
#include "platform/scene/Node.h"
#include "support/EventRecorder.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

class BlackMarketSystemTest : public IslandTest {
protected:
    BlackMarketSystemTest() {
        GoTo("camp_island_level");
        // The camp's own tent still lies under its cloud.
        Spawn("black_market_0");
    }

    // Setting the level alone tells nobody, so the event is sent by hand. The level comes first,
    // so that listeners who read the progress see the new value.
    void ReachUnlockLevel() {
        Progress()->pirateLevel = Market().BlackMarketUnlockLevel();
        EventDispatcherService<int>::Dispatch("pirate_level_up", Progress()->pirateLevel);
    }

    BlackMarketSystem& Market() { return Get<BlackMarketSystem>(); }
    // Looks the tent up anew on each call, since a restart or a change of level replaces it. It
    // can only be used while a tent stands on the loaded island.
    BlackMarketComponent& Tent() { return Market().GetBlackMarketEntity()->blackMarket(); }
};

TEST_F(BlackMarketSystemTest, ItOpensAtItsLevelAndRestocksWhenItsTimeIsUp) {
    EXPECT_EQ(Tent().state, BlackMarketState::Locked);
    ReachUnlockLevel();
    EXPECT_THAT(Lists::Select(Tent().items, [](const auto& item) { return item->slotIndex; }),
                testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_TRUE(Market().GetBlackMarketEntity()->GetPivot("Ready")->ActiveSelf());

    // Put back to Idle by hand, because the wait below would end at once if the state were still
    // NewItemReady.
    Tent().state = BlackMarketState::Idle;
    PlayerData()->blackMarketRemainingTime = 1;
    player.WaitUntil("new stock", [&] { return Tent().state == BlackMarketState::NewItemReady; });

    Tent().state = BlackMarketState::Idle;
    // A minute away is less than the refresh time, so nothing changes. The next restart lets the
    // whole refresh time pass, which is enough however much was left.
    player.Restart(TimeSpan::FromSeconds(60));
    EXPECT_EQ(Tent().state, BlackMarketState::Idle);
    player.Restart(TimeSpan::FromSeconds(Config()->blackMarketRefreshTime));
    player.WaitUntil("new stock", [&] { return Tent().state == BlackMarketState::NewItemReady; });
}

TEST_F(BlackMarketSystemTest, WhileThePlayerIsAwayItsRecordIsStocked) {
    GoTo("island_level_0");
    // Listens only after the camp is left, so the one change counted is the stocking done without
    // a tent.
    const EventRecorder<> changes{"black_market_state_changed"};
    ReachUnlockLevel();
    player.Step(2);
    EXPECT_EQ(changes.ids.size(), 1u);
    // A copy, so it can be compared with the tent built after the restart.
    const auto stock = Market().GetBlackMarketRuntimeGridObjectData()->currentBlackMarketItemList.value();

    player.Restart();
    GoTo("camp_island_level");
    EXPECT_EQ(Tent().items.at(2)->objectId, stock.at(2).objectId);
    // Initialising a market that already has new stock is reported, along with the state it was
    // found in.
    Market().InitialiseBlackMarket();
    EXPECT_EQ(reports.Take("actual state: NewItemReady."), 1);
}

TEST_F(BlackMarketSystemTest, ItsPanelOpenedByItsIdShowsTheTentsStock) {
    ReachUnlockLevel();
    Get<GUIService>().OpenPanelView("black_market_panel", true);
    player.WaitFor("itemContainer/template_black_market_item_component[0]/buyButton", 5);
    EXPECT_TRUE(player.Sees("itemContainer/template_black_market_item_component[1]/buyButton"));
}

// The panel stays loaded when the camp is left, and still hears of restocks there.
TEST_F(BlackMarketSystemTest, ItsPanelForgetsTheTentOfACampThatWasLeft) {
    ReachUnlockLevel();
    Get<GUIService>().OpenPanelView("black_market_panel", true);
    player.WaitFor("itemContainer/template_black_market_item_component[0]/buyButton", 5);
    Get<GUIService>().ClosePanelView("black_market_panel");

    GoTo("island_level_0");
    // Sent while no tent exists, so a panel that still held on to the old one would reach for an
    // object that is gone.
    EventDispatcherService<>::Dispatch("black_market_state_changed");
    player.Step();

    GoTo("camp_island_level");
    Spawn("black_market_0");
    Get<GUIService>().OpenPanelView("black_market_panel", true);
    player.WaitFor("itemContainer/template_black_market_item_component[0]/buyButton", 5);
}

// What Coral sells counts for no task: her wares are paid for in the purse, and the purse tells of the spending.
TEST_F(BlackMarketSystemTest, ABuyFromTheTentCountsForNoPurchaseTask) {
    ReachUnlockLevel();
    const EventRecorder<Variant> purchases{TaskEvents::IdOf(TaskType::PurchaseObject)};
    Get<GUIService>().OpenPanelView("black_market_panel", true);
    player.WaitFor("itemContainer/template_black_market_item_component[0]/buyButton", 5);
    const auto item = Tent().items.at(0);
    // The item is the live one and its amount drops with the purchase, so the number is noted
    // before the tap.
    const int stock = item->amountLeft;
    // The stock is drawn, so its price may be in either currency, and the purse holds plenty of
    // both.
    Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency = 1000;
    Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency = 1000;
    player.Tap("itemContainer/template_black_market_item_component[0]/buyButton");
    player.WaitUntil("the purchase", [&] { return item->amountLeft == stock - 1; });
    // Gives a late event time to arrive before its absence is checked.
    player.Step(2);
    EXPECT_TRUE(purchases.ids.empty());
}

TEST_F(BlackMarketSystemTest, ADrawOfZeroPicksTheFirstItemWhateverItsWeight) {
    const BlackMarketSystem::ItemRows rows{MakeRef<BlackMarketItemData>(),
                                           MakeRef<BlackMarketItemData>(BlackMarketItemData{.weight = 10})};
    int firsts = 0;
    for (int draw = 0; draw < 11000; ++draw) {
        firsts += BlackMarketSystem::SelectWeightedBlackMarketItem(rows, 10) == rows.at(0);
    }
    // Draws run from 0 to 10, eleven values, and only 0 falls to the first item, so 11000 draws
    // give about 11000 / 11 = 1000. The standard deviation is about 30, so a margin of 150 hardly
    // ever fails by chance.
    EXPECT_NEAR(firsts, 1000, 150);
}

}  // namespace
}  // namespace brinehold
