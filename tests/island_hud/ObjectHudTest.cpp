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
