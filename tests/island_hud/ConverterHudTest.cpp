/*
 * Converters and resource generators are checked through the HUDs above them: the idle badge, and
 * the card that a tap opens. Tests place an object on the cleared grid, set its order state,
 * stored amount or timer directly where needed, and wait for the HUD to follow. Badges float over
 * neighbouring cells, so two tests put another object behind one and check that a tap or a drop
 * goes to the badge's owner.
 */
#include <gtest/gtest.h>

#include "entities/components/ObjectComponents.h"
#include "entities/components/ObjectContainerComponent.h"
#include "entities/hud/HUD_Service.h"
#include "island/orders/OrderListSystem.h"
#include "island_hud/equipment/EquipmentUpgradeStatViewPresenter.h"
#include "platform/scene/Node.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

class ConverterHudTest : public IslandTest {
protected:
    void SetUp() override { ClearGrid(); }

    /// A generator with nothing in it, so that a tap opens its card.
    Ref<GameEntity> PutEmptyGenerator(int number) {
        const auto generator = Put("rope_island_resource_generator_" + std::to_string(number), 2, 2);
        generator->objectContainer().currentAmount = 0;
        return generator;
    }
};

TEST_F(ConverterHudTest, AConverterTellsWhatItMakesAndHidesItsCostsWhileItWorks) {
    const auto wheelwright = Put("T1_converter_0_lvl_1", 3, 3);
    Tap(wheelwright);
    player.WaitFor("converter_hud/lootAmountText");
    EXPECT_EQ(player.TextOf("converter_hud/lootAmountText"), "x3");
    // The level in the id counts from 0 and the card's from 1, so lvl_1 reads as Level 2.
    EXPECT_EQ(player.TextOf("converter_hud/currentLevelText"), "Level 2");

    // Both states are set in turn on one converter whose card is already open, so the costs must
    // go in the first and be gone in the second as well.
    for (const OrderListState state : {OrderListState::UnderCompletion, OrderListState::CompleteReady}) {
        Get<OrderListSystem>().SetOrderListState(wheelwright, state);
        player.WaitUntilGone("converter_hud/bottomComponentsParent");
    }
}

TEST_F(ConverterHudTest, AReadyConverterShowsItsGoodsOnItsBadge) {
    const auto wheelwright = Put("T1_converter_0_lvl_0", 3, 3);
    player.WaitFor("converter_idle_hud/IdleObjectContainer");
    Get<OrderListSystem>().SetOrderListState(wheelwright, OrderListState::CompleteReady);
    player.WaitFor("converter_idle_hud/resourceImage");
}

TEST_F(ConverterHudTest, ATapOnABadgeOpensItsOwnObjectAndNotTheOneBehindIt) {
    const auto wheelwright = Put("T1_converter_0_lvl_0", 3, 3);
    // The cloth lies where the wheelwright's badge floats over the ground.
    const auto cloth = Put("cloth_3", 4, 2);
    player.WaitFor("converter_idle_hud/IdleObjectContainer");
    // The tap is aimed at where the badge stands, so it waits until the converter has stopped
    // tweening.
    player.WaitUntil("the wheelwright to settle", [&] { return !wheelwright->isTweening; });
    player.Tap("converter_idle_hud/IdleObjectContainer");
    player.WaitFor("converter_hud/lootAmountText");
    EXPECT_EQ(HudOf(cloth), "");
}

// Salt let go over the wheelwright's badge traded places with the cloth hidden under the badge.
TEST_F(ConverterHudTest, ADropOnABadgeIsForItsOwnObjectAndNotTheOneBehindIt) {
    const auto wheelwright = Put("T1_converter_0_lvl_0", 3, 3);
    // Under the middle of the badge.
    Put("cloth_3", 5, 1);
    const auto salt = Put("salt_0", 1, 1);
    player.WaitFor("converter_idle_hud/Container");
    player.WaitUntil("the wheelwright to settle", [&] { return !wheelwright->isTweening; });
    player.Drag(PointOn(salt), player.RectOf("converter_idle_hud/Container").Center());
    // The cells are read after a pause, so that a swap or a return has time to land.
    player.Wait(1.5);
    EXPECT_EQ(IdOn(5, 1), "cloth_3");
    EXPECT_EQ(IdOn(1, 1), "salt_0") << "the wheelwright has no use for it, so it goes back";
}

TEST_F(ConverterHudTest, AGeneratorCardComparesThisLevelWithTheNext) {
    struct Case {
        int number;
        const char* view;
        std::vector<std::string> values;
    };
    // Level n makes 1 + n / 2 a turn and holds 3 + n; the top level shows its own figures alone.
    const std::vector<Case> cases = {
        {1, "upgradeState", {"1", "2", "4", "5"}},
        {10, "maxState", {"6", "13"}},
    };
    // Generator 1 makes 1 + 1 / 2 = 1 and holds 4, against 2 and 5 at level 2. Generator 10 makes
    // 6 and holds 13, with no next level to set beside them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ClearGrid();
        const auto generator = PutEmptyGenerator(c.number);
        Tap(generator);
        player.WaitFor(std::string("island_resource_generator_hud/") + c.view);
        const auto rows =
            Get<HUD_Service>().GetHUD(generator)->GetNode().GetScriptsInChildren<EquipmentUpgradeStatViewPresenter>();
        ASSERT_EQ(rows.size(), 2U);
        std::vector<std::string> values;
        for (const auto& row : rows) {
            // Hidden labels are skipped, so a row gives an old and a new value below the top level
            // and a single value at it. Reading row by row, old value first, yields the order 1,
            // 2, 4, 5.
            for (const char* label : {"statOldValueText", "statNewValueText", "maxStatOldValueText"}) {
                if (player.Sees(row->GetNode().FindDescendant(label))) {
                    values.push_back(player.TextOf(row->GetNode().FindDescendant(label)));
                }
            }
        }
        EXPECT_EQ(values, c.values);
    }
}

TEST_F(ConverterHudTest, AGeneratorWithChargesIsCollectedRatherThanOpened) {
    const auto generator = Put("rope_island_resource_generator_1", 2, 2);
    // Filled to its storage limit, the generator takes the tap as a collection, so its idle badge
    // stays and no card opens.
    generator->objectContainer().currentAmount = generator->objectContainer().containerStorage;
    player.WaitFor("island_resource_generator_idle_hud/completeState");
    Tap(generator);
    EXPECT_FALSE(generator->objectHUD().CanShowSelected);
    EXPECT_EQ(HudOf(generator), "island_resource_generator_idle_hud");
}

TEST_F(ConverterHudTest, TheRefillCountdownWaitsForItsTimerToRun) {
    const auto generator = PutEmptyGenerator(1);
    TimedCommandComponent& timer = generator->timedCommand();
    timer.remainingTime = timer.maxTime;
    timer.enabled = false;
    player.WaitFor("island_resource_generator_idle_hud/fillingState");
    EXPECT_FALSE(player.Sees("island_resource_generator_idle_hud/container"));
    // Between the two checks the test changes only the time left. At the full time the countdown
    // stays hidden; once 5 has run off, it must appear.
    timer.remainingTime = timer.maxTime - 5;
    player.WaitFor("island_resource_generator_idle_hud/container");
}

}  // namespace
}  // namespace brinehold
