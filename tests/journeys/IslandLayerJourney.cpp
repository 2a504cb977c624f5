#include <algorithm>
#include <vector>

#include "app/base/constants/WorldIds.h"
#include "data/records/island/CloudData.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/components/OrderListComponent.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/CloudBannerHUD.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Widgets.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"
#include "ui/overlays/ClaimOverlayViewPresenter.h"
#include "ui/panel_ids/island_claimed_overlay.h"

namespace brinehold {

namespace {

/// What a player sees over the island itself: the markers on the fog, the deck and the celebrations.
class IslandLayerJourney : public IslandTest {
protected:
    struct Marker {
        std::string cloudId;
        Rect rect;
        bool shown;
        bool standsOut;
    };

    /// Every marker on the fog of the loaded level that a captain so near may see, whether it is on screen or not.
    std::vector<Marker> FogMarkers() {
        std::vector<Marker> markers;
        constexpr Matcher Clouds = GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::Cloud);
        for (const Ref<GameEntity>& cloud : Contexts::sharedInstance().game.GetEntities(Clouds)) {
            const Handle<HUD_Object> hud = Get<HUD_Service>().GetHUD(cloud);
            // A marker of a level far off shows nothing.
            if (!hud || hud->id != "cloud_banner_hud" ||
                !hud->GetNode().Find("Container/confirmButton")->ActiveSelf()) {
                continue;
            }
            const Handle<CanvasGroup> group = hud->GetNode().FindScript<CanvasGroup>();
            markers.push_back({.cloudId = cloud->cloud().data->gridObjectId,
                               .rect = Widgets::OutlineOf(*hud->Container).drawn,
                               .shown = hud->Container->ActiveInHierarchy() && (!group || group->alpha > 0),
                               .standsOut = hud->GetNode().Find("Container/confirmButton/standsOut")->ActiveSelf()});
        }
        return markers;
    }

    /// How many badges and cards hang over the world and can be seen.
    int ShownWorldHuds() {
        int shown = 0;
        for (const Handle<Node>& hud : Get<GUIService>().ContextHudLayer->Children()) {
            const Handle<Node> container = hud->Find("Container");
            shown += hud->ActiveInHierarchy() && container && container->ActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    }

    void EnableTheCampsHud() {
        for (const char* unlock : {"ui_enable_camp_HUD", "ui_enable_pvp_hud", "ui_enable_inventory_HUD",
                                   "ui_enable_item_shop", "ui_enable_crew_HUD", "ui_enable_crew_collection_HUD"}) {
            player.RunCommand(unlock);
        }
    }
};

TEST_F(IslandLayerJourney, FogMarkersAreOfOneSizeClearOfTheHudAndEachOtherAndOnlyTheNextStandsOut) {
    // A captain who has let many patches of fog wait: most of them could be lifted at once.
    Progress()->pirateLevel = 10;
    EnableTheCampsHud();
    GoTo(Constants::CAMP_LEVEL_ID);
    // The camp is announced the first time, and the markers wait for that.
    player.WaitUntilGone("island_discovery_overlay");
    for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(1280, 720), std::pair(1024, 768)}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        player.Wait(0.5);
        const std::vector<Marker> markers = FogMarkers();
        ASSERT_GE(std::ranges::count_if(markers, &Marker::shown), 3) << player.Tree();

        // The group of the lowest level lifts next, and it alone glows.
        const auto next = std::ranges::min_element(
            markers, {}, [&](const Marker& each) { return Find(each.cloudId)->cloud().data->unlockAtShipLevel; });
        for (const Marker& each : markers) {
            EXPECT_EQ(each.standsOut, &each == &*next) << each.cloudId;
        }

        const std::vector<Rect> hud = Widgets::TouchStoppers(*Get<GUIService>().HudLayer);
        std::vector<Rect> shown;
        for (const Marker& each : markers) {
            if (!each.shown) {
                continue;
            }
            EXPECT_NEAR(each.rect.width, markers.front().rect.width, 1) << each.cloudId;
            EXPECT_NEAR(each.rect.height, markers.front().rect.height, 1) << each.cloudId;
            for (const Rect& button : hud) {
                EXPECT_FALSE(button.Expanded(24).Overlaps(each.rect))
                    << each.cloudId << " stands in the margin about the HUD's buttons";
            }
            for (const Rect& other : shown) {
                EXPECT_FALSE(other.Overlaps(each.rect)) << each.cloudId << " lies on another marker";
            }
            shown.push_back(each.rect);
        }
    }
    Screen::Resize(1920, 1080);
}

TEST_F(IslandLayerJourney, TheDeckCarriesOneArrowThatCountsEveryUpgradeAboardAndOneBadgeAnObject) {
    Progress()->pirateLevel = 10;
    Execute("build_ship_1", Find("ship_0"));
    player.WaitFor("pirate_levelUp_dialog/closeButton");
    player.Tap("pirate_levelUp_dialog/closeButton");
    player.WaitUntilGone("pirate_levelUp_dialog");
    const Ref<GameEntity> ship = Find("ship_1");
    const Ref<GameEntity> slot = Grid().GetAllCellsWithTypeId("extension").at(0);
    const Ref<GameEntity> gun = Put("weapon_1_rarity_0", slot->cell().row, slot->cell().column);
    LookAt(ship);
    player.Wait(1);
    ASSERT_EQ(ship->orderList().currentState, OrderListState::Order);
    ASSERT_EQ(gun->orderList().currentState, OrderListState::Order);

    const Handle<HUD_Object> shipBadge = Get<HUD_Service>().GetHUD(ship);
    const Handle<HUD_Object> gunBadge = Get<HUD_Service>().GetHUD(gun);
    ASSERT_TRUE(shipBadge && gunBadge);
    EXPECT_TRUE(shipBadge->GetNode().FindDescendant("OrderObjectContainer")->ActiveInHierarchy());
    EXPECT_EQ(player.TextOf(shipBadge->GetNode().FindDescendant("deckCount")), "2")
        << "the ship's own upgrade and the gun's";
    // The gun shows that it is mounted, and nothing more.
    std::vector<std::string> shown;
    for (const Node* state : gunBadge->GetNode().Descendants()) {
        if (state->ActiveInHierarchy() && state->name.ends_with("State")) {
            shown.push_back(state->name);
        }
    }
    EXPECT_THAT(shown, testing::ElementsAre("equippedState"));

    // Once the ship's own order is under way, the gun's arrow is its own again.
    ship->orderList().currentState = OrderListState::UnderCompletion;
    player.Wait(0.2);
    EXPECT_TRUE(gunBadge->GetNode().FindDescendant("fillingState")->ActiveInHierarchy());
    EXPECT_FALSE(gunBadge->GetNode().FindDescendant("equippedState")->ActiveInHierarchy());
}

TEST_F(IslandLayerJourney, ACelebrationHidesTheBadgesOfTheWorldUntilItHasGone) {
    player.Wait(0.5);
    const int before = ShownWorldHuds();
    ASSERT_GT(before, 0) << player.Tree();
    Get<GUIService>()
        .OpenPanelView<ClaimOverlayViewPresenter>(Constants::PANEL_ID_ISLAND_CLAIMED, /*isGlobal=*/true)
        ->Setup("island_level_0");
    player.Wait(0.2);
    EXPECT_TRUE(player.Sees("island_claimed_overlay/islandNameText"));
    EXPECT_EQ(ShownWorldHuds(), 0);

    player.WaitUntilGone("island_claimed_overlay");
    player.Wait(0.2);
    EXPECT_EQ(ShownWorldHuds(), before);
}

}  // namespace

}  // namespace brinehold
