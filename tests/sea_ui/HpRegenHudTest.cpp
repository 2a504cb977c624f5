#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

using HpRegenHudTest = IslandTest;

TEST_F(HpRegenHudTest, TheGalleonMooredAtItsDeckShowsHowFastTheIslandMendsItUntilItIsWhole) {
    Progress()->shipLevel = 6;
    GoTo("ship_level_6");
    player.Step(5);
    EXPECT_FALSE(player.Sees("hp_regen_hud/Container")) << "a whole hull needs no repairs";

    ShipData()->CurrentHp = 1;
    player.WaitFor("hp_regen_hud/Container");
    // A galleon of 1000 hit points is mended in about half a minute.
    EXPECT_EQ(player.TextOf("hp_regen_hud/Container"), "+33.3 hp/sec");
    player.WaitUntilGone("hp_regen_hud/Container");
    EXPECT_EQ(ShipData()->CurrentHp, Get<RuntimeShipDataService>().GetShipMaxBoostedHp());
}

}  // namespace
}  // namespace brinehold
