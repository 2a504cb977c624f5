/*
 * Checks that the badges and cards over island objects tell the truth about the timer, stock, loot
 * or order beneath them. Most tests put an object on a cleared grid, write its component directly,
 * assign a HUD by its id and compare what the player sees with what was written. The hint tests
 * assign nothing and wait for the ship to ask by herself. Where a component changes after its HUD
 * is assigned, the HUD has to follow without being assigned again.
 */
#include <gtest/gtest.h>

#include "data/records/economy/OrderListData.h"
#include "data/records/save/Loot.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/components/ObjectContainerComponent.h"
#include "entities/components/OrderListComponent.h"
#include "entities/hud/HUD_Object.h"
#include "entities/hud/HUD_Service.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

class ObjectHudTest : public IslandTest {
protected:
    void SetUp() override { ClearGrid(); }
};

TEST_F(ObjectHudTest, GemsEndATimer) {
    const auto log = Put("wood_0", 3, 3);
    log->AddTimedCommand({.enabled = true, .remainingTime = 200, .maxTime = 200, .disableOnTimeout = true});
    Get<HUD_Service>().AssignHUD("timer_hud", log);
    player.Tap("speedUpButton");
    // Any of three endings will do: the command removed, switched off or run down. The order
    // matters, since the command is read only after hasTimedCommand has said that there is one.
    EXPECT_TRUE(!log->hasTimedCommand() || !log->timedCommand().enabled || log->timedCommand().remainingTime <= 0);
}

TEST_F(ObjectHudTest, TheShipAsksForALogNowAndThen) {
    Put("wood_0", 3, 3);
    player.WaitFor("hintContainer");
    player.WaitUntilGone("hintContainer");
}

TEST_F(ObjectHudTest, TheShipAsksForLogsOnlyOnceItsOrderTakesThem) {
    // The dinghy's order for the sloop opens at pirate level 2; below it a log cannot go in.
    Execute("build_ship_1", Find("ship_0"));
    player.WaitUntil("the dinghy", [&] { return static_cast<bool>(Find("ship_1")); });
    // Set after the dinghy is built, because her XP can raise the captain's level and would undo a
    // value written earlier.
    Progress()->pirateLevel = 1;
    Put("wood_0", 3, 3);
    // Longer than the longest wait between two hints and the time one shows.
    for (int second = 0; second < 30; ++second) {
        player.Wait(1);
        ASSERT_FALSE(player.Sees("hintContainer")) << "after " << second << " s";
    }

    Progress()->pirateLevel = 2;
    ClearGrid();
    Put("wood_0", 3, 3);
    player.WaitFor("hintContainer");
}

TEST_F(ObjectHudTest, CountersFollowTheStock) {
    const std::vector<std::pair<std::string, std::string>> labels = {
        {"tap_container_hud", "amountText"}, {"resources_hud", "amount"}, {"object_container_hud", "textAmount"}};
    const auto tree = Put("wood_raw_1", 3, 3);
    for (const auto& [hud, label] : labels) {
        // The stock grows by one for each HUD, so a figure left over from the one before cannot
        // pass: a tree that starts with 3 must read x4, x5 and then x6.
        const int stock = ++tree->objectContainer().currentAmount;
        Get<HUD_Service>().AssignHUD(hud, tree);
        player.WaitFor(hud + "/" + label);
        EXPECT_EQ(player.TextOf(hud + "/" + label), "x" + std::to_string(stock));
    }
}

TEST_F(ObjectHudTest, AnEmptiedStoreCountsNothingUntilItRefills) {
    // Each with what hides while the store is empty: the idle badge's plate, the cards' figure.
    const std::vector<std::pair<std::string, std::string>> shown = {
        {"tap_container_hud", "badge"}, {"resources_hud", "amount"}, {"object_container_hud", "textAmount"}};
    const auto yard = Put("wood_resource_node_0", 3, 3);
    for (const auto& [hud, part] : shown) {
        yard->objectContainer().currentAmount = 0;
        Get<HUD_Service>().AssignHUD(hud, yard);
        // The wait is for the HUD as a whole, since the part checked below should be hidden. The
        // short pause then gives it time to draw a wrong figure if it is going to.
        player.WaitFor(hud);
        player.Wait(0.2f);
        EXPECT_FALSE(player.Sees(hud + "/" + part)) << hud;
        EXPECT_FALSE(player.Sees(Target::Text("x0"))) << hud;

        // The HUD is not assigned again here, so the figure returns only if the HUD keeps watching
        // the container.
        yard->objectContainer().currentAmount = 1;
        player.WaitFor(Target::Text("x1"));
        EXPECT_TRUE(player.Sees(hud + "/" + part)) << hud;
    }
}

TEST_F(ObjectHudTest, AnEmptiedChestCountsNothing) {
    const auto chest = Put("unlocked_tutorial_chest_0", 3, 3);
    std::vector<Loot>& loot = chest->lootHolder().remainingLoot;
    ASSERT_FALSE(loot.empty());
    // A copy, because loot refers to the chest's own list and clearing that would take the pieces
    // with it. The check above makes front() valid later.
    const std::vector<Loot> rolled = loot;
    Get<HUD_Service>().AssignHUD("tap_loot_hud", chest);
    player.WaitFor("tap_loot_hud/plate");

    // Taken out to the last piece while the chest is still on the grid.
    loot.clear();
    player.Wait(0.2f);
    EXPECT_FALSE(player.Sees("tap_loot_hud/plate"));
    EXPECT_FALSE(player.Sees(Target::Text("x0")));

    loot = {rolled.front()};
    // One piece with an amount of 2 must read x2, so the badge adds up amounts and does not count
    // entries, which would give x1.
    loot.front().amount = 2;
    player.WaitFor(Target::Text("x2"));
    EXPECT_TRUE(player.Sees("tap_loot_hud/plate"));
}

TEST_F(ObjectHudTest, ASeedBoxCountsItsSeedsOutOfWhatItHolds) {
    const auto box = Put("wood_seed_generator_small_0", 3, 3);
    ObjectContainerComponent& seeds = box->objectContainer();
    // Both numbers are set before the HUD is assigned, and they differ so that a swapped share,
    // 3/1, would fail.
    seeds.containerStorage = 3;
    seeds.currentAmount = 1;
    Get<HUD_Service>().AssignHUD("seed_generator_hud", box);
    player.WaitFor("seed_generator_hud/lootCounterText");
    // A share of what it holds, not a count of things as the other badges show.
    EXPECT_EQ(player.TextOf("seed_generator_hud/lootCounterText"), "1/3");
}

TEST_F(ObjectHudTest, AnOrderExtensionsBadgeShowsWhereItLiesAndHowItsOrderStands) {
    Execute("build_ship_1", Find("ship_0"));
    player.WaitUntil("the dinghy", [&] { return static_cast<bool>(Find("ship_1")); });
    ClearGrid();
    const auto gun = Put("weapon_1_rarity_0_tutorial", 3, 3);
    OrderListComponent& list = gun->orderList();
    const auto badge = [&](const std::string& child) { return "order_extension_hud/" + child; };
    Handle<HUD_Object> hud;
    // Assigns the badge afresh, so that it is set up from the list as it stands now, and keeps the
    // new handle for the fill check further down.
    const auto show = [&] {
        hud = Get<HUD_Service>().AssignHUD("order_extension_hud", gun);
        player.Wait(0.2);
    };

    // Both badges tell whether the gun stands on the deck's mounting cell.
    const auto expectMounted = [&](bool mounted) {
        for (const std::string hudId : {"order_extension_hud", "extension_equipped_hud"}) {
            Get<HUD_Service>().AssignHUD(hudId, gun);
            player.Wait(0.2);
            // The two marks are checked as a pair: exactly one of them may show, so a badge with
            // both or neither fails.
            EXPECT_EQ(player.Sees(hudId + "/equipped"), mounted) << hudId;
            EXPECT_EQ(player.Sees(hudId + "/notEquipped"), !mounted) << hudId;
        }
    };

    expectMounted(false);

    struct Case {
        OrderListState state;
        bool locked;
        const char* shown;
    };
    // All four containers are looked at for every row, which catches a state left showing beside
    // the right one.
    const std::vector<std::string> states = {"OrderObjectContainer", "UnderCompletionObjectContainer",
                                             "CompletedObjectContainer", "LockedContainer"};
    const Case cases[] = {{OrderListState::Order, false, "OrderObjectContainer"},
                          {OrderListState::Order, true, "LockedContainer"},
                          {OrderListState::UnderCompletion, false, "UnderCompletionObjectContainer"},
                          {OrderListState::CompleteReady, false, "CompletedObjectContainer"}};
    // The rows write to the order's data through a pointer, so the level it came with is kept here
    // and put back after the loop; otherwise a lock could outlast its row.
    const int minShipLevel = list.data->minShipLevel;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.shown);
        list.currentState = row.state;
        // 3750 seconds are 1 hour, 2 minutes and 30 seconds; the badge drops the seconds and reads
        // "01h 02m".
        list.completionTime = 3750;
        // One level above the captain's is enough to lock the order, and the lock must win
        // although the state is still Order.
        list.data->minShipLevel = row.locked ? Progress()->pirateLevel + 1 : minShipLevel;
        show();
        for (const std::string& state : states) {
            EXPECT_EQ(player.Sees(badge(state)), state == row.shown) << state;
        }
        if (row.state == OrderListState::UnderCompletion) {
            EXPECT_EQ(player.TextOf(badge("TimeText")), "01h 02m");
        }
    }
    list.data->minShipLevel = minShipLevel;

    list.currentState = OrderListState::Order;
    list.SetOrder(list.orderList.at(0)->id, 1, 2);
    // The fill has to lie strictly between none and all, or an image stuck at empty or full could
    // pass the comparison below.
    ASSERT_GT(list.GetFillPercentage(), 0);
    ASSERT_LT(list.GetFillPercentage(), 1);
    show();
    EXPECT_FLOAT_EQ(hud->GetNode().FindDescendant("fillImage")->GetScript<Image>()->FillAmount(),
                    list.GetFillPercentage());

    Drag(gun, Grid().GetAllCellsWithTypeId("extension").at(0));
    // Mounting the first gun lifts the captain a level, whose celebration puts the gun's card away as it opens.
    player.WaitFor("pirate_levelUp_dialog/closeButton");
    player.Tap("pirate_levelUp_dialog/closeButton");
    player.WaitUntilGone("pirate_levelUp_dialog");
    // The same check as before the drag, now with the answer turned round. It waits for the dialog
    // to go, since the celebration would put away a HUD assigned earlier.
    expectMounted(true);
}

}  // namespace
}  // namespace brinehold
