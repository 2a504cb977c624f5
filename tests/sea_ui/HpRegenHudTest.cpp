#include "data/records/save/RuntimeProgressionData.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

using HpRegenHudTest = IslandTest;

TEST_F(HpRegenHudTest, TheGalleonMooredAtItsDeckShowsHowFastTheIslandMendsIt) {
    Progress()->shipLevel = 6;
    GoTo("ship_level_6");
    player.WaitFor("hp_regen_hud/Container");
    // A galleon of 1000 hit points is mended in about half a minute.
    EXPECT_EQ(player.TextOf("hp_regen_hud/Container"), "+33.3 hp/sec");
}

}  // namespace
}  // namespace brinehold
