#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "platform/render/Screen.h"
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

// "224/240" by the heart, with a bare "+3.3/sec" beside it, read as damage that stays. In port the bar says in words
// that she mends, for as long as she does.
TEST_F(HpRegenHudTest, TheHullBarSaysThatTheShipMendsInPortWhileSheDoes) {
    const char* note = "ship_details/mending";
    GoTo("camp_island_level");
    player.Step(5);
    EXPECT_FALSE(player.Sees(note)) << "a whole hull needs no mending";

    ShipData()->CurrentHp = 1;
    player.WaitFor(note);
    EXPECT_EQ(player.TextOf(note), "mending in port");
    EXPECT_TRUE(player.Sees(Target::Text("+3.3/sec")));
    // Beside the bar, clear of the island's name, in the narrowest window and the widest.
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080)}) {
        Screen::Resize(width, height);
        player.Step(2);
        EXPECT_FALSE(player.RectOf(note).Overlaps(player.RectOf("island_details"))) << width << " x " << height;
    }
    Screen::Resize(1920, 1080);
    player.WaitUntilGone(note);
    EXPECT_EQ(ShipData()->CurrentHp, Get<RuntimeShipDataService>().GetShipMaxBoostedHp());
}

}  // namespace
}  // namespace brinehold
