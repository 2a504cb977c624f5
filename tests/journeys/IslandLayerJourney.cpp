#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "app/base/constants/WorldIds.h"
#include "data/records/island/CloudData.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/GridComponents.h"
#include "entities/components/OrderListComponent.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/CloudBannerHUD.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Ray.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Node.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Widgets.h"
#include "progression/tutorial/TutorialActionHandlerSystem.h"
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

    /// Where the badges and cards over the world that can be seen are drawn, but for the fog's markers, and whose.
    std::vector<std::pair<std::string, Rect>> OtherWorldBadges() {
        std::vector<std::pair<std::string, Rect>> badges;
        for (const Handle<Node>& node : Get<GUIService>().ContextHudLayer->Children()) {
            const Handle<HUD_Object> hud = node->GetScript<HUD_Object>();
            if (hud && hud->entity && hud->id != "cloud_banner_hud" && Get<HUD_Service>().IsShown(hud->entity)) {
                badges.emplace_back(hud->entity->objectId(), Widgets::OutlineOf(*hud->Container).drawn);
            }
        }
        return badges;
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

TEST_F(IslandLayerJourney, FogMarkersAreOfOneSizeClearOfTheHudTheBadgesAndEachOtherAndOnlyTheNextStandsOut) {
    // A captain who has let many patches of fog wait: most of them could be lifted at once.
    Progress()->pirateLevel = 10;
    EnableTheCampsHud();
    GoTo(Constants::CAMP_LEVEL_ID);
    // The camp is announced the first time, and the markers wait for that.
    player.WaitUntilGone("island_discovery_overlay");
    const Vector3 opening = Get<CameraService>().position();
    for (const auto& [width, height] :
         {std::pair(1920, 1080), std::pair(2400, 1080), std::pair(1280, 720), std::pair(1024, 768)}) {
        Screen::Resize(width, height);
        // Where the camp opens, and then over each marker in turn, as a captain looks about.
        std::vector<Vector3> views{opening};
        for (const Marker& each : FogMarkers()) {
            views.push_back(Get<HUD_Service>().GetHUD(Find(each.cloudId))->Pivot());
        }
        for (std::size_t view = 0; view < views.size(); ++view) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", view " + std::to_string(view));
            LookAt(views.at(view));
            player.Wait(0.5);
            const std::vector<Marker> markers = FogMarkers();
            ASSERT_EQ(markers.size(), views.size() - 1);
            // The group of the lowest level lifts next, and it alone glows; it shows wherever the camp opens, and
            // each marker shows while the captain looks at it.
            const auto next = std::ranges::min_element(
                markers, {}, [&](const Marker& each) { return Find(each.cloudId)->cloud().data->unlockAtShipLevel; });
            for (const Marker& each : markers) {
                EXPECT_EQ(each.standsOut, &each == &*next) << each.cloudId;
            }
            EXPECT_TRUE(view == 0 ? next->shown : markers.at(view - 1).shown) << player.Tree();
            const std::vector<Rect> hud = Widgets::TouchStoppers(*Get<GUIService>().HudLayer);
            const std::vector<std::pair<std::string, Rect>> badges = OtherWorldBadges();
            std::vector<Rect> shown;
            for (const Marker& each : markers) {
                if (!each.shown) {
                    continue;
                }
                if (!shown.empty()) {
                    EXPECT_NEAR(each.rect.width, shown.front().width, 1) << each.cloudId;
                    EXPECT_NEAR(each.rect.height, shown.front().height, 1) << each.cloudId;
                }
                for (const Rect& button : hud) {
                    EXPECT_FALSE(button.Expanded(24).Overlaps(each.rect))
                        << each.cloudId << " stands in the margin about the HUD's buttons and bars";
                }
                for (const auto& [owner, badge] : badges) {
                    EXPECT_FALSE(badge.Overlaps(each.rect)) << each.cloudId << " lies on the badge of " << owner;
                }
                for (const Rect& other : shown) {
                    EXPECT_FALSE(other.Overlaps(each.rect)) << each.cloudId << " lies on another marker";
                }
                shown.push_back(each.rect);
            }
        }
    }
    Screen::Resize(1920, 1080);
}

TEST_F(IslandLayerJourney, AFogMarkerStandsOnTheEdgeOfItsFogOverNoGroundThatIsOpen) {
    Progress()->pirateLevel = 10;
    EnableTheCampsHud();
    GoTo(Constants::CAMP_LEVEL_ID);
    player.WaitUntilGone("island_discovery_overlay");
    constexpr Matcher Clouds = GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::Cloud);
    const auto& clouds = Contexts::sharedInstance().game.GetEntities(Clouds);
    std::map<std::pair<int, int>, std::string> fog;
    for (const Ref<GameEntity>& cloud : clouds) {
        fog.emplace(std::pair(cloud->grid().pivot->cell().row, cloud->grid().pivot->cell().column),
                    cloud->cloud().data->groupTag);
    }
    // How many steps from cell to cell, straight or aslant, a cell lies from the nearest ground that is open.
    const auto stepsToOpenGround = [&](const Ref<GameEntity>& from) {
        int nearest = std::numeric_limits<int>::max();
        for (const Ref<GameEntity>& cell : Grid().GetAllCells()) {
            if (!fog.contains({cell->cell().row, cell->cell().column})) {
                nearest = std::min(nearest, std::max(std::abs(cell->cell().row - from->cell().row),
                                                     std::abs(cell->cell().column - from->cell().column)));
            }
        }
        return nearest;
    };
    for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(2400, 1080), std::pair(1024, 768)}) {
        Screen::Resize(width, height);
        int onTheEdge = 0;
        for (const Marker& marker : FogMarkers()) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", " + marker.cloudId);
            const Ref<GameEntity> banner = Find(marker.cloudId);
            const std::string& group = banner->cloud().data->groupTag;
            // The cloud that carries the marker keeps the cell that the map gives it.
            EXPECT_EQ(banner->position().WithY(0), banner->grid().pivot->position().WithY(0));
            LookAt(Get<HUD_Service>().GetHUD(banner)->Pivot());
            player.Wait(0.5);
            const Handle<HUD_Object> hud = Get<HUD_Service>().GetHUD(banner);
            const Ref<GameEntity> over = Grid().GetCell(hud->Pivot());
            ASSERT_TRUE(over);
            const auto drawnOver = fog.find({over->cell().row, over->cell().column});
            ASSERT_NE(drawnOver, fog.end()) << "drawn over open ground";
            EXPECT_EQ(drawnOver->second, group) << "drawn over another group's fog";

            // A finger anywhere on its face finds fog or the sea beneath, never a cell of the open ground; and where
            // its group meets the open ground, its face comes within a cell of fog of it, not deep in the fog.
            Rect face;
            for (const Marker& now : FogMarkers()) {
                face = now.cloudId == marker.cloudId ? now.rect : face;
            }
            const Handle<Camera> camera = Get<CameraService>().activeCamera();
            int nearest = std::numeric_limits<int>::max();
            for (float x = face.x + 2; x < face.x + face.width; x += face.width / 8) {
                for (float y = face.y + 2; y < face.y + face.height; y += face.height / 8) {
                    const Ray ray = camera->ScreenPointToRay({x, y});
                    const Ref<GameEntity> cell =
                        Grid().GetCell(ray.GetPoint(ray.DistanceToPlane(Vector3::Up, Vector3::Zero).value()));
                    if (!cell) {
                        continue;
                    }
                    EXPECT_TRUE(fog.contains({cell->cell().row, cell->cell().column}))
                        << "the face covers the open cell " << cell->cell().row << ", " << cell->cell().column;
                    nearest = std::min(nearest, stepsToOpenGround(cell));
                }
            }
            // A lesson's hand that points at the fog points at its marker.
            Get<TutorialActionHandlerSystem>().HandleActions({"pointFinger?" + marker.cloudId});
            player.Step(2);
            EXPECT_TRUE(face.Contains(player.RectOf("finger_pointer").Center()));
            Get<TutorialActionHandlerSystem>().HandleActions({"disablePointFinger"});
            const bool bordersOpenGround = std::ranges::any_of(clouds, [&](const Ref<GameEntity>& cloud) {
                return cloud->cloud().data->groupTag == group && stepsToOpenGround(cloud->grid().pivot) == 1;
            });
            if (bordersOpenGround) {
                ++onTheEdge;
                EXPECT_LE(nearest, 2);
            }
        }
        EXPECT_GE(onTheEdge, 3);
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

TEST_F(IslandLayerJourney, WhereverTheCameraLooksAFogMarkerThatIsShownStandsOverFogOrSea) {
    Progress()->pirateLevel = 10;
    EnableTheCampsHud();
    GoTo(Constants::CAMP_LEVEL_ID);
    player.WaitUntilGone("island_discovery_overlay");
    constexpr Matcher Clouds = GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::Cloud);
    std::set<std::pair<int, int>> fog;
    for (const Ref<GameEntity>& cloud : Contexts::sharedInstance().game.GetEntities(Clouds)) {
        for (const Ref<GameEntity>& cell : cloud->grid().cells) {
            fog.emplace(cell->cell().row, cell->cell().column);
        }
        fog.emplace(cloud->grid().pivot->cell().row, cloud->grid().pivot->cell().column);
    }
    // The camera on each object of the open ground in turn, as when a card has brought it there: the markers at the
    // screen's edge step off its buttons and the badges, but never onto the open ground.
    std::vector<Ref<GameEntity>> spots;
    for (const char* type : {"chest", "premium_chest", "premium_chest_island"}) {
        for (const Ref<GameEntity>& object : Get<SceneSystem>().GetAllEntitiesWithType(type)) {
            spots.push_back(object);
        }
    }
    for (const Ref<GameEntity>& cell : Grid().GetAllCells()) {
        if (!fog.contains({cell->cell().row, cell->cell().column}) && cell->cell().row % 4 == 0 &&
            cell->cell().column % 4 == 0) {
            spots.push_back(cell);
        }
    }
    ASSERT_GT(spots.size(), 2U);
    const Handle<Camera> camera = Get<CameraService>().activeCamera();
    int checked = 0;
    for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(1280, 720)}) {
        Screen::Resize(width, height);
        for (const Ref<GameEntity>& spot : spots) {
            LookAt(spot);
            player.Wait(0.5);
            for (const Marker& marker : FogMarkers()) {
                if (!marker.shown) {
                    continue;
                }
                ++checked;
                const Rect face = marker.rect;
                for (float x = face.x + 2; x < face.x + face.width; x += face.width / 8) {
                    for (float y = face.y + 2; y < face.y + face.height; y += face.height / 8) {
                        const Ray ray = camera->ScreenPointToRay({x, y});
                        const Ref<GameEntity> cell =
                            Grid().GetCell(ray.GetPoint(ray.DistanceToPlane(Vector3::Up, Vector3::Zero).value()));
                        EXPECT_TRUE(!cell || fog.contains({cell->cell().row, cell->cell().column}))
                            << marker.cloudId << " covers the open cell " << cell->cell().row << ", "
                            << cell->cell().column << " at " << width << "x" << height << " looking at "
                            << spot->objectId() << " " << spot->position().x << "," << spot->position().z;
                        if (HasFailure()) {
                            Screen::Resize(1920, 1080);
                            return;
                        }
                    }
                }
            }
        }
    }
    Screen::Resize(1920, 1080);
    EXPECT_GT(checked, 0) << "no marker shown";
}

}  // namespace

}  // namespace brinehold
