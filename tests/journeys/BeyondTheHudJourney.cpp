#include <algorithm>

#include "commands/dispatch/CommandRecords.h"
#include "data/records/economy/DepotData.h"
#include "data/store/DatabaseService.h"
#include "entities/cameras/CameraService.h"
#include "island/grid/SceneSystem.h"
#include "platform/render/world/Camera.h"
#include "sea/presentation/ShipCameraSystem.h"
#include "support/IslandTest.h"

namespace brinehold {

namespace {

/// The screens that lie beyond the HUD, each reached by touch.
class BeyondTheHudJourney : public IslandTest {
protected:
    void GainXp(int amount) {
        Get<CommandSystem>().Execute({}, CommandRecords::AddXp(amount, "test"), Vector3::Zero, nullptr, nullptr);
    }
};

// A log's own card names and explains it over it, and the card at the foot of the screen, which would say the same,
// gives way to it.
TEST_F(BeyondTheHudJourney, ATappedObjectIsExplainedOnItsCard) {
    Tap(Find("wood_0"));
    player.WaitFor("object_description_hud");
    EXPECT_EQ(player.TextOf("object_description_hud/title"), "Log");
    EXPECT_EQ(player.TextOf("object_description_hud/description"), "Worth 1 wood. Merge two for something better.");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("information_ui"));
}

TEST_F(BeyondTheHudJourney, AtSeaTheMinimapShowsTheShipAndTheIslandItLeft) {
    player.Tap("goto_zone");
    player.WaitFor("mini_map");
    player.WaitFor("mini_map/navigators_container/minimap_island");
    EXPECT_TRUE(player.Sees("mini_map/navigators_container/minimap_player"));
}

// Her bar is read all the while she sails, so where she lies under the chart it steps out clear of it, as a battle's
// plates do, rather than going.
TEST_F(BeyondTheHudJourney, TheShipsBarStepsOutFromUnderTheMinimapWhereSheSailsBeneathIt) {
    player.Tap("goto_zone");
    player.WaitFor("ship_hud/name");
    // The chart's middle, where its pins hang.
    const Rect chart = player.RectOf("mini_map/navigators_container");
    // The camera leaves her, so that she lies under the middle of the chart; it follows a step behind, so it is
    // aimed a few times.
    Get<ShipCameraSystem>().disable = true;
    CameraService& camera = Get<CameraService>();
    const Vector3 ship = Get<SceneSystem>().GetPlayerShip()->position().WithY(0);
    for (int aim = 0; aim < 4; ++aim) {
        const Ray under = camera.activeCamera()->ScreenPointToRay(chart.Center());
        const Vector3 shift = ship - under.GetPoint(under.DistanceToPlane(Vector3::Up, ship).value());
        camera.SetBoundary(camera.position() + shift, 100);
        camera.SetPosition(camera.position() + shift);
        player.Wait(0.5);
    }
    player.WaitUntil("the ship's bar shown clear of the chart",
                     [&] { return player.Sees("ship_hud/name") && !player.RectOf("ship_hud/name").Overlaps(chart); });
}

TEST_F(BeyondTheHudJourney, TheCampIsAnnouncedAndItsMailboxHoldsTheWelcomeLetter) {
    GainXp(20 + 30 + 60);
    player.PutTheLevelUpsAway();
    PlayerData()->enabledUI.push_back("level_hud.camp_island");
    GoTo(PlayerData()->currentLevelId);

    player.Tap("camp_island");
    player.WaitFor("island_discovery_overlay");
    EXPECT_EQ(player.TextOf("island_discovery_overlay/islandNameText"), "Brinehold");
    player.WaitUntilGone("island_discovery_overlay");

    Tap(Find("mail_building_0"));
    player.WaitFor("notificationObject");
    // One letter, and the box is about as tall as it, not a tall empty box beneath it.
    const Rect box = player.RectOf("lettersWell");
    const Rect letters = player.RectOf("messagesRoot");
    EXPECT_EQ(letters.Intersection(box), letters);
    EXPECT_LT(box.height, std::max(letters.height, 240.0f) + 30) << box.height << " for letters of " << letters.height;
    player.Tap(Target::Text("Welcome to Brinehold"));
    player.WaitFor("collectButton");
    EXPECT_EQ(player.TextOf("mailbox_letter_panel/dateText"), "2/6/25");
    EXPECT_EQ(player.TextOf("rewardParent"), "Wooden Chest") << "a single reward has no number, but its name";

    player.Tap("mailbox_letter_panel/closeButton");
    EXPECT_TRUE(player.Sees("readStateObject"));
    EXPECT_FALSE(player.Sees("notificationObject"));
    player.Tap("mailbox_panel/closeButton");
    player.Tap("exit_camp");
    player.WaitFor(Target::Text("Castaway Cay"));
}

TEST_F(BeyondTheHudJourney, RebuildingADepotClaimsItsIsland) {
    GainXp(20 + 30 + 60 + 100);
    player.PutTheLevelUpsAway();
    GoTo("island_level_rev_0");

    Tap(Find("depot_0"));
    player.Tap("depot_hud/scUpgradeButton");
    player.Wait(Tables().GetDepotData(0)->UpgradeTime + 1);
    player.Tap("depot_hud/confirmUpgradeButton");
    player.WaitFor("island_claimed_overlay");
    EXPECT_EQ(player.TextOf("island_claimed_overlay/islandNameText"), "Hemp Hollow");
    // Its ribbon names the island: the name at the top of the screen would say it twice.
    player.Wait(0.2);
    EXPECT_FALSE(player.Sees("island_details"));
    player.WaitUntilGone("island_claimed_overlay");
    player.WaitFor("island_details");
}

TEST_F(BeyondTheHudJourney, AnUpdateThatResetsTheVoyageMakesUpForItOnItsNotice) {
    // A save of the first seas, which the update redraws.
    PlayerData()->currentZoneLevelId = "zone_level_0";
    Get<DatabaseService>().Set("app_version", JsonValue::Parse(R"([{"version": "0.15.0"}])"), true, true);
    player.Restart();

    player.WaitFor("progress_reset_panel");
    player.Tap("progress_reset_panel/confirm");
    player.WaitUntilGone("progress_reset_panel");
    EXPECT_EQ(player.TextOf("sc_container"), "10 100");
    EXPECT_EQ(player.TextOf("hc_container"), "325");

    player.Restart();
    player.Wait(1);
    EXPECT_FALSE(player.Sees("progress_reset_panel"));
}

}  // namespace

}  // namespace brinehold
