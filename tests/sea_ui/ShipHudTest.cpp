/*
 * Checks what the ships' widgets show over the sea: the gauge of a reloading gun, the turn of an
 * arrow, an opponent's bar and name, and the bar of the player's own ship. The rules in
 * ShipHudRules are called directly with plain values, while the widgets are built from a template
 * or assigned to an entity through HUD_Service and then read back from their scene nodes. A bar
 * belongs to its entity, so the name tests remove the old bar before they go on to the next case.
 */
#include "sea_ui/ships/ShipHUD.h"

#include "commands/utilities/GameUtils.h"
#include "data/records/AllTables.h"
#include "data/records/save/RuntimeProfileData.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/hud/HUD_Service.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "sea_ui/ships/ReloadSlotHUD.h"
#include "sea_ui/ships/ShipHudRules.h"
#include "support/FactoryTest.h"

namespace brinehold {
namespace {

using ShipHudTest = FactoryTest;

// The fill is the share of the delay that has already run: with 3 of 4 left it is 1 - 3/4 = 0.25,
// and with 0.5 left it is 0.875.
TEST_F(ShipHudTest, AGaugeFillsAsTheGunReloadsAndShowsReadyWhenBothDelaysHaveRun) {
    AddTemplate("gauge",
                R"(<box script="ReloadSlotHUD"><image name="reloadFill"/><image name="reloadFinished"/></box>)");
    const Handle<Node> view = GameUtils::CreateComponent(data, "gauge", nullptr);
    const Handle<ReloadSlotHUD> gauge = view->GetScript<ReloadSlotHUD>();
    const Handle<Image> fill = view->Find("reloadFill")->GetScript<Image>();
    const struct {
        float left;
        float fill;
        // A countdown can step past zero within a frame, so -0.1 has to read as ready just like 0.
        bool ready;
    } cases[] = {{3, 0.25F, false}, {0.5F, 0.875F, false}, {0, 1, true}, {-0.1F, 1, true}};
    for (const auto& [left, expectedFill, ready] : cases) {
        gauge->UpdateReloadSlot(left, 4);
        EXPECT_EQ(view->Find("reloadFinished")->ActiveSelf(), ready) << left;
        EXPECT_EQ(fill->GetNode().ActiveSelf(), !ready) << left;
        // The fill's node is switched off once the gun is ready, so its amount matters only while
        // the gun reloads.
        if (!ready) {
            EXPECT_FLOAT_EQ(fill->FillAmount(), expectedFill) << left;
        }
    }
}

TEST_F(ShipHudTest, ArrowsTurnFromTheirRestTowardTheHeadingOnTheWater) {
    const struct {
        Vector3 rest;
        Vector3 heading;
        // Degrees with a sign, measured on the x-z plane: from +x to +z is 90 and from +x to -z is
        // -90. The last case has no heading at all and must give 0, not an undefined angle.
        float angle;
    } cases[] = {{{1, 0, 0}, {0, 0, 1}, 90},
                 {{1, 0, 0}, {0, 0, -1}, -90},
                 {{1, 0, 0}, {1, 0, 0}, 0},
                 {{0, 0, -1}, {1, 0, 0}, 90},
                 {{1, 0, 0}, {0, 0, 0}, 0}};
    for (const auto& [rest, heading, angle] : cases) {
        EXPECT_NEAR(ShipHudRules::HeadingAngle(rest, heading), angle, 0.01F);
    }
}

// The flat boost adds to MaxHp, so the bar reads 150 / (100 + 100) = 0.75. MaxHpCap takes no part,
// as dividing by it would give 0.15.
TEST_F(ShipHudTest, AnOpponentsBarCountsAgainstItsBoostedMaximum) {
    const Ref<GameEntity> opponent = Contexts::sharedInstance().game.CreateEntity();
    OpponentComponent ship;
    ship.MaxHp = 100;
    ship.MaxHpCap = 1000;
    ship.HpFlatBoost = 100;
    opponent->AddOpponent(ship);
    ZoneObjectStatsComponent stats;
    stats.Hp = 150;
    opponent->AddZoneObjectStats(stats);
    EXPECT_FLOAT_EQ(ShipHudRules::OpponentHpFraction(*opponent), 0.75F);
}

TEST_F(ShipHudTest, AnOpponentWithoutANameIsCalledCaptainOverItsShip) {
    // Profiles on the server carry "-" for a captain who has not chosen a name yet.
    for (const auto& [name, shown] : {std::pair{"-", "Captain"}, {"", "Captain"}, {"Widow Pike", "Widow Pike"}}) {
        const Ref<GameEntity> opponent = Contexts::sharedInstance().game.CreateEntity();
        OpponentComponent ship;
        ship.runtimeProfileData = MakeRef<RuntimeProfileData>();
        ship.runtimeProfileData->playerName = name;
        opponent->AddOpponent(ship);
        const Handle<HUD_Object> hud = Get<HUD_Service>().AssignHUD("opponent_ship_hud", opponent);
        ASSERT_TRUE(hud);
        EXPECT_EQ(hud->GetNode().Find("Container/opponentName")->GetScript<Text>()->GetText(), shown) << name;
        Get<HUD_Service>().RemoveHUD(opponent);
    }
}

TEST_F(ShipHudTest, TheShipsBarNamesItsCaptainOrElseTheShipAndTakesANameItIsGiven) {
    AddTemplate("hull", "<seaShip/>");
    AddRows<ZoneObjectsDataRoot>(
        "zone_objects_data",
        R"([{"objectId": "cutter", "typeId": "ship_3d", "template": "hull", "statsId": "cutter"}])");
    AddRows<ZoneObjectStatsDataRoot>("zone_objects_stats_data", R"([{"statsId": "cutter", "hp": 10}])");
    const Ref<GameEntity> cutter = factory.CreateZoneObject("cutter", "zone_level_0_rev", "", {}, true);
    const auto nameOf = [](const Handle<ShipHUD>& hud) {
        return hud->GetNode().FindDescendant("name")->GetScript<Text>()->GetText();
    };
    // Declared outside the loop because the last bar, the one for "Widow Pike", is used by the
    // checks that follow.
    Handle<ShipHUD> hud;
    for (const auto& [name, shown] : {std::pair{"-", "Your ship"}, {"", "Your ship"}, {"Widow Pike", "Widow Pike"}}) {
        save->playerName = name;
        Get<HUD_Service>().RemoveHUD(cutter);
        hud = Get<HUD_Service>().AssignHUD<ShipHUD>("ship_hud", cutter);
        ASSERT_TRUE(hud);
        EXPECT_EQ(nameOf(hud), shown) << name;
    }
    // The bar shows the captain's own name at this point, so the given name has to win over it.
    hud->OverrideName("Sea Wolf");
    EXPECT_EQ(nameOf(hud), "Sea Wolf");

    // A gun fitted while the bar shows gets its gauge on the bar's next frame, and one taken off loses it.
    const auto gauges = [&] {
        // Counts active children only, so a gauge that stays in the tree but is switched off
        // counts as taken off.
        int shown = 0;
        for (const Handle<Node>& gauge : hud->GetNode().FindDescendant("reloadSlotParent")->Children()) {
            shown += gauge->ActiveSelf() ? 1 : 0;
        }
        return shown;
    };
    EXPECT_EQ(gauges(), 0);
    // Two guns come first and one after, so the second pass proves that a gauge goes away as well
    // as that gauges appear.
    for (const auto& [guns, expected] : {std::pair{2, 2}, {1, 1}}) {
        std::vector<std::pair<std::string, int>> fitted(guns, {"weapon_0_rarity_0", 0});
        factory.AttachEquipments(cutter, fitted, 1, 1, true);
        hud->UpdateHUD();
        EXPECT_EQ(gauges(), expected) << guns;
    }
}

}  // namespace
}  // namespace brinehold
