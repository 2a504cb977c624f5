#include <gtest/gtest.h>

#include "entities/hud/HUD_Service.h"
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
        const int stock = ++tree->objectContainer().currentAmount;
        Get<HUD_Service>().AssignHUD(hud, tree);
        player.WaitFor(hud + "/" + label);
        EXPECT_EQ(player.TextOf(hud + "/" + label), "x" + std::to_string(stock));
    }
}

}  // namespace
}  // namespace brinehold
