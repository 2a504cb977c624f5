/*
 * Walks one open respawn panel through levels and sinking counts, and checks whether it offers a
 * free fight, a paid one or only the return. The fixture shares its progression record with the
 * game, so each case writes its values there and in the save, then calls Setup to redraw.
 */
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "sea_ui/respawn/PlayerShipRespawnViewPresenter.h"
#include "support/FactoryTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

class PlayerShipRespawnPanelTest : public FactoryTest {
protected:
    const Ref<GameConfig> config = data.GetGameConfig();
    const Ref<RuntimeProgressionData> progression = Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
};

TEST_F(PlayerShipRespawnPanelTest, OffersEitherAPriceOrFreeAndAfterTooManySinkingsOnlyTheWayHome) {
    struct Case {
        const char* name;
        int pirateLevel;
        int shipLevel;
        int deaths;
        bool offersFight;
        bool free;
    };
    // The cases hold this against pirateLevel; shipLevel only scales the price.
    const int paying = config->enableShipRespawnSCCostShipLevel;
    const int allowed = config->amountOfRespawnsAvailableAfterDyingInZone;
    // A fight is free below the paying level or when the price comes to nothing, as at ship level
    // 0. Sinkings equal to the allowed number still offer it; one more does not.
    const std::vector<Case> cases = {
        {"below the paying level", paying - 1, 4, 1, true, true},
        {"at the paying level", paying, 4, 1, true, false},
        {"at the paying level on the first hull, whose price is nothing", paying, 0, 1, true, true},
        {"on the last sinking that is allowed", paying, 4, allowed, true, false},
        {"past it", paying, 4, allowed + 1, false, false},
    };
    const auto panel = Get<GUIService>().OpenPanelView<PlayerShipRespawnViewPresenter>("player_ship_respawn_panel");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        progression->pirateLevel = test.pirateLevel;
        progression->shipLevel = test.shipLevel;
        save->deathCounter = test.deaths;
        // The panel stays open between cases, so Setup must also hide what the previous case
        // showed.
        panel->Setup();

        EXPECT_EQ(player.Sees("keepFightingButton"), test.offersFight);
        EXPECT_EQ(player.Sees("noRespawnContainer"), !test.offersFight);
        EXPECT_TRUE(player.Sees("returnToIslandButton"));
        if (!test.offersFight) {
            continue;
        }
        EXPECT_EQ(player.Sees("freeRespawnContainer"), test.free);
        EXPECT_EQ(player.Sees("priceTextContainer"), !test.free);
        if (!test.free) {
            // At ship level 4 the price is four times the base cost.
            EXPECT_EQ(player.TextOf("keepFightingCostTextMesh"),
                      ToText(config->shipRespawnBaseSCCost * test.shipLevel));
        }
    }
}

}  // namespace
}  // namespace brinehold
