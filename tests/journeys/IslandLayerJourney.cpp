#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/base/constants/WorldIds.h"
#include "app/base/messages/MessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "commands/logic/IGameServices.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/CloudData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/GridComponents.h"
#include "entities/components/OrderListComponent.h"
#include "entities/hud/HUD_Service.h"
#include "entities/hud/KeepClear.h"
#include "island/grid/CloudBannerHUD.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Ray.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/Renderer.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/Node.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"
#include "progression/tutorial/TutorialActionHandlerSystem.h"
#include "progression/tutorial/TutorialService.h"
#include "sea_ui/strongholds/StrongholdDiscoveryViewPresenter.h"
#include "support/IslandTest.h"
#include "support/platform/driver/DriverError.h"
#include "ui/gui/GUIService.h"
#include "ui/overlays/ClaimOverlayViewPresenter.h"
#include "ui/overlays/IslandDiscoveryViewPresenter.h"
#include "ui/panel_ids/island_claimed_overlay.h"
#include "ui/panel_ids/island_discovery_overlay.h"
#include "ui/panel_ids/stronghold_discovery_panel.h"

namespace brinehold {

namespace {

std::string Described(Rect rect) {
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", rect.x, rect.y, rect.width, rect.height);
}

/// What a player sees over the island itself: the markers on the fog, the deck and the celebrations.
class IslandLayerJourney : public IslandTest {
protected:
    /// The point of the island's plane under a point of the screen, as the camera now looks.
    Vector3 GroundUnder(Vector2 at) {
        const Ray ray = Get<CameraService>().activeCamera()->ScreenPointToRay(at);
        return ray.GetPoint(ray.DistanceToPlane(Vector3::Up, Vector3::Zero).value());
    }

    struct Marker {
        std::string cloudId;
        Rect rect;
        bool shown;
        bool standsOut;
        /// The captain's level is that on its face: a tap lifts the fog.
        bool liftsNow;
    };

    /// Each ship built up to the one of this level, past what each building shows: the cutter (2) has rings for two
    /// guns on her deck, and the fourth ship (3) is the first that carries parts of her rig.
    Ref<GameEntity> BuildShipsUpTo(int level) {
        Progress()->pirateLevel = 10;
        for (int built = 1; built <= level; ++built) {
            Execute("build_ship_" + std::to_string(built), Find("ship_" + std::to_string(built - 1)));
            for (int shown = 0; shown < 4; ++shown) {
                player.Wait(1.5);
                for (const char* button : {"pirate_levelUp_dialog/closeButton", "continueButton"}) {
                    if (player.Sees(button)) {
                        player.Tap(button);
                        player.WaitUntilGone(button);
                    }
                }
            }
        }
        return Find("ship_" + std::to_string(level));
    }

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
                               .standsOut = hud->GetNode().Find("Container/confirmButton/standsOut")->ActiveSelf(),
                               .liftsNow = hud->GetNode().Find("Container/confirmButton/unlocked")->ActiveSelf()});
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

    /// Lands at the Salty Dog with the camp's buttons shown and its celebration gone; the pirates waiting there for
    /// hire.
    std::vector<Ref<GameEntity>> ArriveAtTheSaltyDog() {
        Progress()->pirateLevel = 5;
        EnableTheCampsHud();
        GoTo("tavern_level_2");
        player.WaitUntilGone("island_discovery_overlay");
        std::vector<Ref<GameEntity>> forHire;
        for (const Ref<GameEntity>& each : Get<SceneSystem>().GetAllEntitiesWithType("crew")) {
            if (each->hasCrewMember() && each->hasView() &&
                !Crew()->IsCrewMemberAvailable(each->objectId(), each->uniqueId())) {
                forHire.push_back(each);
            }
        }
        return forHire;
    }

    /// At the Salty Dog in windows of several shapes, taps each pirate for hire where he stands a little above the
    /// middle of the screen, so that a card over him would reach the bars, and checks his card. The count of cards
    /// checked.
    int EachHireCardHighOnTheScreen(const std::function<void(const Ref<GameEntity>&)>& check) {
        const std::vector<Ref<GameEntity>> forHire = ArriveAtTheSaltyDog();
        // Pip keeps quiet: his tip stands whole for its time whenever it is in view, and the badges that keep clear of
        // his bubble would step aside for it.
        Get<IGameServices>().MessageBrokerService().Publish(HintsTutorialEvent{.IsEnabled = false});
        const Vector3 arrival = Get<CameraService>().position();
        EXPECT_GE(forHire.size(), 2) << "pirates for hire at the Salty Dog";
        int cards = 0;
        for (const auto& [width, height] :
             {std::pair(1024, 768), std::pair(1280, 720), std::pair(1920, 1080), std::pair(2400, 1080)}) {
            Screen::Resize(width, height);
            for (const Ref<GameEntity>& pirate : forHire) {
                SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", " + pirate->objectId());
                // As far as the camera goes.
                LookAt(arrival);
                const Camera& camera = *Get<CameraService>().activeCamera();
                for (int look = 0; look < 3; ++look) {
                    const Vector3 here = camera.WorldToScreenPoint(pirate->position());
                    const Vector3 north = camera.WorldToScreenPoint(pirate->position() + Vector3{0, 0, 1});
                    if (north.y == here.y) {
                        ADD_FAILURE() << "the camera looks along the island";
                        return cards;
                    }
                    LookAt(Get<CameraService>().position() -
                           Vector3{0, 0, (height * 0.56f - here.y) / (north.y - here.y)});
                }
                const Vector3 at = camera.WorldToScreenPoint(pirate->position());
                if (!Rect::FromMinMax({0, 0}, Screen::Size()).Expanded(-60).Contains(at.XY())) {
                    continue;
                }
                // A pirate who has just walked under another's name plate is passed over, as a player would tap
                // the next.
                try {
                    Tap(pirate);
                } catch (const DriverError& error) {
                    if (std::string(error.what()).find("is covered by the badge of") == std::string::npos) {
                        throw;
                    }
                    continue;
                }
                player.Wait(1);
                if (!player.Sees("crew_hud/hireButton")) {
                    continue;
                }
                ++cards;
                check(pirate);
                // The water at the left edge puts the card away.
                player.Tap(Vector2{10, height * 0.45f});
                player.WaitUntilGone("crew_hud/hireButton");
            }
        }
        return cards;
    }

    /// How a screen open over the island let the island show: what was checked, and where it showed otherwise.
    struct SeenUnderAScreen {
        int pixels = 0;
        /// Of them, those under a marker on the fog.
        int onMarkers = 0;
        int wrong = 0;
        std::string firstWrong;
    };

    /// The screen opened last on the panel layer, once it is at rest.
    Handle<Node> OpenedScreen(const std::set<Node*>& openBefore) {
        Handle<Node> opened;
        player.WaitUntil("a screen", [&] {
            for (const Handle<Node>& each : Get<GUIService>().PanelLayer->Children()) {
                if (each->ActiveInHierarchy() && !openBefore.contains(&*each)) {
                    opened = each;
                }
            }
            return static_cast<bool>(opened);
        });
        // It springs in.
        player.Wait(1);
        return opened;
    }

    std::set<Node*> OpenScreens() {
        std::set<Node*> open;
        for (const Handle<Node>& each : Get<GUIService>().PanelLayer->Children()) {
            if (each->ActiveInHierarchy()) {
                open.insert(&*each);
            }
        }
        return open;
    }

    static Rect ScreenRect() { return Rect::FromMinMax({}, Screen::Size()); }

    /// The plain image of the screen that lies over all of it and lets what is beneath show through: its shade.
    Handle<Image> ShadeOf(const Node& screen) {
        const Rect whole = ScreenRect();
        for (const Handle<Node>& child : screen.Children()) {
            const Handle<Image> image = child->GetScript<Image>();
            if (child->ActiveInHierarchy() && image && !image->GetSprite() && image->Alpha() > 0 &&
                image->Alpha() < 1 && Widgets::OutlineOf(*child).drawn.Intersection(whole) == whole) {
                return image;
            }
        }
        return nullptr;
    }

    /// Whether each pixel that the screen's shade covers, but for those of the screen's own parts over it, is the shade
    /// laid over what lies beneath; or, for a board over the whole screen, whether it shows nothing of the island.
    /// `markers` are where the fog's markers are drawn, to count the pixels checked on them.
    SeenUnderAScreen CheckWhatShowsUnder(const Node& screen, const std::vector<Rect>& markers) {
        SeenUnderAScreen seen;
        const Bitmap shown = player.Capture();
        const auto pixelAt = [](const Bitmap& frame, int column, int row) {
            return Bitmap::Unpack(frame.At(column, frame.height - 1 - row));
        };
        const auto note = [&](int column, int row, const Color& was, const Color& wanted) {
            if (++seen.wrong == 1) {
                seen.firstWrong =
                    fmt::format("{},{} (y up) is {:.0f},{:.0f},{:.0f} instead of {:.0f},{:.0f},{:.0f}", column, row,
                                was.r * 255, was.g * 255, was.b * 255, wanted.r * 255, wanted.g * 255, wanted.b * 255);
            }
        };
        const auto onAMarker = [&](Vector2 point) {
            return std::ranges::any_of(markers, [&](Rect each) { return each.Contains(point); });
        };
        constexpr float Tolerance = 1.5f / 255;
        const auto near = [&](const Color& a, const Color& b) {
            return std::abs(a.r - b.r) <= Tolerance && std::abs(a.g - b.g) <= Tolerance &&
                   std::abs(a.b - b.b) <= Tolerance;
        };

        if (const Handle<Image> shade = ShadeOf(screen)) {
            // What the screen draws over its shade is left out.
            std::vector<Rect> over;
            bool after = false;
            for (const Handle<Node>& child : screen.Children()) {
                if (after && child->ActiveInHierarchy()) {
                    over.push_back(Widgets::OutlineOf(*child).drawn);
                }
                after = after || &*child == &shade->GetNode();
            }
            const Color tint = shade->color;
            shade->SetAlpha(0);
            const Bitmap bare = player.Capture();
            shade->SetAlpha(tint.a);
            for (int row = 0; row < shown.height; row += 2) {
                for (int column = 0; column < shown.width; column += 2) {
                    const Vector2 point{column + 0.5f, row + 0.5f};
                    if (std::ranges::any_of(over, [&](Rect each) { return each.Contains(point); })) {
                        continue;
                    }
                    const Color beneath = pixelAt(bare, column, row);
                    const Color wanted{beneath.r + (tint.r - beneath.r) * tint.a,
                                       beneath.g + (tint.g - beneath.g) * tint.a,
                                       beneath.b + (tint.b - beneath.b) * tint.a};
                    ++seen.pixels;
                    seen.onMarkers += onAMarker(point) ? 1 : 0;
                    if (!near(pixelAt(shown, column, row), wanted)) {
                        note(column, row, pixelAt(shown, column, row), wanted);
                    }
                }
            }
            return seen;
        }

        // A board: the same frame with nothing of the island drawn, neither the world nor the badges over it, is the
        // same picture.
        std::vector<std::pair<Handle<Camera>, LayerMask>> cameras;
        for (const Handle<Camera>& camera : Camera::All()) {
            cameras.emplace_back(camera, camera->cullingMask);
            camera->cullingMask = {};
        }
        std::vector<std::pair<Handle<Graphic>, float>> badges;
        for (const Handle<Graphic>& graphic : Get<GUIService>().ContextHudLayer->GetScriptsInChildren<Graphic>()) {
            badges.emplace_back(graphic, graphic->Alpha());
            graphic->SetAlpha(0);
        }
        const Bitmap without = player.Capture();
        for (const auto& [camera, mask] : cameras) {
            camera->cullingMask = mask;
        }
        for (const auto& [graphic, alpha] : badges) {
            graphic->SetAlpha(alpha);
        }
        for (int row = 0; row < shown.height; row += 2) {
            for (int column = 0; column < shown.width; column += 2) {
                ++seen.pixels;
                seen.onMarkers += onAMarker({column + 0.5f, row + 0.5f}) ? 1 : 0;
                if (!near(pixelAt(shown, column, row), pixelAt(without, column, row))) {
                    note(column, row, pixelAt(shown, column, row), pixelAt(without, column, row));
                }
            }
        }
        return seen;
    }

    /// At level 10, the first ship built up into the second and her level-up put away, with a gun on the deck's first
    /// slot: the ship, and the gun.
    std::pair<Ref<GameEntity>, Ref<GameEntity>> TheSecondShipWithAGunAboard() {
        Progress()->pirateLevel = 10;
        Execute("build_ship_1", Find("ship_0"));
        player.WaitFor("pirate_levelUp_dialog/closeButton");
        player.Tap("pirate_levelUp_dialog/closeButton");
        player.WaitUntilGone("pirate_levelUp_dialog");
        const Ref<GameEntity> slot = Grid().GetAllCellsWithTypeId("extension").at(0);
        return {Find("ship_1"), Put("weapon_1_rarity_0", slot->cell().row, slot->cell().column)};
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
            int nearest = std::numeric_limits<int>::max();
            for (float x = face.x + 2; x < face.x + face.width; x += face.width / 8) {
                for (float y = face.y + 2; y < face.y + face.height; y += face.height / 8) {
                    const Ref<GameEntity> cell = Grid().GetCell(GroundUnder({x, y}));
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
    const auto [ship, gun] = TheSecondShipWithAGunAboard();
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

// In a smaller window the ship's arrow came under the Tasks button and the bars, gave way, and each gun and part
// under it put up its own arrow again: five on the deck where one was meant. Hers steps out from under the buttons
// and still stands for the rest.
TEST_F(IslandLayerJourney, TheShipsArrowStepsOutFromUnderTheButtonsAndStillStandsForHerDeck) {
    const auto [ship, gun] = TheSecondShipWithAGunAboard();
    int checked = 0;
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1920, 1080)}) {
        Screen::Resize(width, height);
        player.Step();
        for (const Rect& button : Widgets::TouchStoppers(*Get<GUIService>().HudLayer)) {
            SCOPED_TRACE("under " + Described(button) + " at " + std::to_string(width) + "x" + std::to_string(height));
            LookAt(ship);
            player.Wait(0.5);
            const Handle<HUD_Object> arrow = Get<HUD_Service>().GetHUD(ship);
            ASSERT_TRUE(arrow);
            const Vector2 from = arrow->GetNode().Position().XY();
            LookAt(Get<CameraService>().position() + GroundUnder(from) - GroundUnder(button.Center()));
            player.Wait(0.5);
            // Only where her arrow's place is on the screen: one whose ship has sailed past the edge gives way.
            if (!Rect::FromMinMax({}, Screen::Size()).Contains(button.Center())) {
                continue;
            }
            ++checked;
            ASSERT_TRUE(Get<HUD_Service>().IsShown(ship)) << "her arrow gave way";
            const Rect placed = Widgets::OutlineOf(*Get<HUD_Service>().GetHUD(ship)->Container).drawn;
            for (const Rect& other : Widgets::TouchStoppers(*Get<GUIService>().HudLayer)) {
                EXPECT_FALSE(other.Overlaps(placed)) << "her arrow lies under " << Described(other);
            }
            // The gun's badge is there while the gun is on the screen.
            if (const Handle<HUD_Object> badge = Get<HUD_Service>().GetHUD(gun)) {
                const Handle<Node> own = badge->GetNode().FindDescendant("OrderObjectContainer");
                EXPECT_FALSE(own && own->ActiveInHierarchy()) << "the gun shows an arrow of its own beside hers";
            }
        }
    }
    Screen::Resize(1920, 1080);
    EXPECT_GT(checked, 4);
}

// Once a second gun was mounted on the sloop, and while her own order ran, the deck wore two identical green arrows
// side by side: which was which? The fourth ship's rig has arrows of its own beside the guns', and a part is no grid
// object: its arrow wore nothing.
TEST_F(IslandLayerJourney, AnArrowOnTheDeckThatStandsForItselfShowsWhoseItIs) {
    const Ref<GameEntity> ship = BuildShipsUpTo(3);
    const std::vector<Ref<GameEntity>> slots = Grid().GetAllCellsWithTypeId("extension");
    ASSERT_GE(slots.size(), 2);
    const std::vector<Ref<GameEntity>> guns{
        Put("weapon_1_rarity_0", slots.at(0)->cell().row, slots.at(0)->cell().column),
        Put("weapon_aoe_1_rarity_0", slots.at(1)->cell().row, slots.at(1)->cell().column)};
    LookAt(ship);
    player.Wait(1);
    const auto whose = [&](const Ref<GameEntity>& object) -> std::string {
        const Handle<Node> disc = Get<HUD_Service>().GetHUD(object)->GetNode().FindDescendant("whose");
        if (!disc || !disc->ActiveInHierarchy()) {
            return "";
        }
        const Handle<Image> icon = disc->FindDescendant("whoseIcon")->GetScript<Image>();
        return icon && icon->GetSprite() ? icon->GetSprite()->name : "";
    };
    const auto iconOf = [&](const Ref<GameEntity>& object) {
        return Get<DataProviderSystem>().GetGridObjectData(object->objectId())->icon;
    };
    // Her own arrow is hers alone, and shows nothing of the others.
    EXPECT_EQ(whose(ship), "");

    ship->orderList().currentState = OrderListState::UnderCompletion;
    player.Wait(0.2);
    std::set<std::string> shown;
    for (const Ref<GameEntity>& gun : guns) {
        ASSERT_TRUE(Get<HUD_Service>().GetHUD(gun)->GetNode().FindDescendant("fillingState")->ActiveInHierarchy());
        EXPECT_EQ(whose(gun), iconOf(gun)) << gun->objectId();
        shown.insert(whose(gun));
    }
    EXPECT_EQ(shown.size(), guns.size()) << "two guns that look alike on their arrows";

    // Each part's arrow wears a picture that the part is drawn with on the deck, and so none that a gun wears.
    int partsArrows = 0;
    for (const Ref<GameEntity>& part : Contexts::sharedInstance().game.GetEntities(GameMatcher::ShipPart)) {
        const Handle<HUD_Object> hud = Get<HUD_Service>().GetHUD(part);
        if (!hud || !hud->GetNode().FindDescendant("OrderObjectContainer")->ActiveInHierarchy()) {
            continue;
        }
        ++partsArrows;
        std::set<std::string> drawn;
        for (const Handle<SpriteRenderer>& picture : part->viewObject()->GetScriptsInChildren<SpriteRenderer>()) {
            if (picture->sprite) {
                drawn.insert(picture->sprite->name);
            }
        }
        EXPECT_THAT(drawn, testing::Contains(whose(part))) << part->objectId();
        EXPECT_TRUE(shown.insert(whose(part)).second) << part->objectId() << " looks like another on its arrow";
    }
    EXPECT_GE(partsArrows, 2) << "arrows of her rig's own beside the guns'";
}

// The three celebrations played over up-arrows and a timer on the deck; the count took only the badges with a
// `Container`, not everything that the layer over the world draws. Then the arrows of a ship's sails, bowsprit and
// back still showed: her parts are mounted on her, on no cell of the island.
TEST_F(IslandLayerJourney, ACelebrationHidesTheBadgesOfTheWorldUntilItHasGone) {
    // The fourth ship's deck, with her upgrade running and her gun's and her rig's waiting.
    const Ref<GameEntity> ship = BuildShipsUpTo(3);
    const Ref<GameEntity> slot = Grid().GetAllCellsWithTypeId("extension").at(0);
    Put("weapon_1_rarity_0", slot->cell().row, slot->cell().column);
    ship->orderList().currentState = OrderListState::UnderCompletion;
    LookAt(ship);
    player.Wait(0.5);
    int partsArrows = 0;
    for (const Ref<GameEntity>& part : Contexts::sharedInstance().game.GetEntities(GameMatcher::ShipPart)) {
        const Handle<HUD_Object> hud = Get<HUD_Service>().GetHUD(part);
        partsArrows += hud && hud->GetNode().FindDescendant("OrderObjectContainer")->ActiveInHierarchy() ? 1 : 0;
    }
    ASSERT_GE(partsArrows, 1) << "an arrow of her rig's own";
    const auto drawnOverTheWorld = [&] {
        std::vector<std::string> drawn;
        const Handle<Node> layer = Get<GUIService>().ContextHudLayer;
        for (const VisibleWidget& widget : Widgets::Visible()) {
            if (widget.node != layer && widget.node->IsChildOf(*layer) && !widget.rect.IsEmpty()) {
                drawn.push_back(widget.node->name + (widget.sprite.empty() ? "" : " <" + widget.sprite + ">"));
            }
        }
        return drawn;
    };
    ASSERT_THAT(drawnOverTheWorld(), testing::Not(testing::IsEmpty())) << player.Tree();
    const std::vector<std::pair<const char*, std::function<void()>>> celebrations{
        {Constants::PANEL_ID_ISLAND_CLAIMED,
         [&] {
             Get<GUIService>()
                 .OpenPanelView<ClaimOverlayViewPresenter>(Constants::PANEL_ID_ISLAND_CLAIMED, /*isGlobal=*/true)
                 ->Setup("island_level_0");
         }},
        {Constants::PANEL_ID_ISLAND_DISCOVERY,
         [&] {
             Get<GUIService>()
                 .OpenPanelView<IslandDiscoveryViewPresenter>(Constants::PANEL_ID_ISLAND_DISCOVERY, /*isGlobal=*/true)
                 ->Setup(Get<DataProviderSystem>().GetLevelDetailsData("island_level_0"));
         }},
        {Constants::PANEL_ID_STRONGHOLD_DISCOVERY, [&] {
             Get<GUIService>()
                 .OpenPanelView<StrongholdDiscoveryViewPresenter>(Constants::PANEL_ID_STRONGHOLD_DISCOVERY)
                 ->SetData("zone_stronghold_type_blast");
         }}};
    for (const auto& [panel, open] : celebrations) {
        SCOPED_TRACE(panel);
        open();
        player.Wait(0.2);
        ASSERT_TRUE(Get<GUIService>().IsPanelOpen(panel));
        EXPECT_THAT(drawnOverTheWorld(), testing::IsEmpty());
        player.WaitUntil("the celebration to end", [&] { return !Get<GUIService>().IsPanelOpen(panel); });
        player.Wait(0.2);
        EXPECT_THAT(drawnOverTheWorld(), testing::Not(testing::IsEmpty())) << "the badges are back";
    }
}

// A pirate's hire card at the Salty Dog, over a pirate who stood high on the screen, lay over the coin and plans
// counters.
TEST_F(IslandLayerJourney, APiratesHireCardKeepsClearOfTheTopBarsInAnyWindow) {
    const int cards = EachHireCardHighOnTheScreen([&](const Ref<GameEntity>&) {
        const Rect card = player.RectOf("crew_hud/Container");
        for (const char* bar : {"currency_hud/counters", "pirate_level_hud/barButton"}) {
            EXPECT_FALSE(card.Overlaps(player.RectOf(bar))) << "the card lies over " << bar;
        }
    });
    EXPECT_GE(cards, 6) << "cards shown";
}

// Stepping down from under the bars, the card came to lie on the pirate's head, whom it is about; it steps aside
// instead, and its tail goes round to point at him.
TEST_F(IslandLayerJourney, ATappedPiratesCardLeavesHimInView) {
    int aside = 0;
    const int cards = EachHireCardHighOnTheScreen([&](const Ref<GameEntity>& pirate) {
        const Rect drawn = HUD_Service::DrawnRect(*pirate, *Get<CameraService>().activeCamera());
        const Handle<HUD_Object> hud = Get<HUD_Service>().GetHUD(pirate);
        ASSERT_TRUE(hud);
        const Handle<Node> tail = hud->Container->FindDescendant("bubbleTail");
        ASSERT_TRUE(tail);
        RectTransform& bubble = *tail->GetScript<RectTransform>()->ParentRect();
        const Rect card = bubble.WorldRect();
        const Rect tip = tail->GetScript<RectTransform>()->WorldRect();
        const std::vector<Rect> over{card};
        EXPECT_LT(CoveredArea(drawn, over), 0.05f * drawn.width * drawn.height)
            << "the card " << Described(card) << " lies on him, " << Described(drawn);
        // The tip at his head, or as near it as the card's rounded corners let it come.
        EXPECT_LE(GapBetween(tip, drawn), std::max(tip.width, tip.height) / 2)
            << "the tail " << Described(tip) << " points away from " << Described(drawn);
        // Nor does another pirate's name lie on him.
        for (const auto& [whose, badge] : OtherWorldBadges()) {
            if (whose != pirate->objectId() && badge.Overlaps(drawn)) {
                EXPECT_LT(CoveredArea(drawn, std::vector{badge}), 0.05f * drawn.width * drawn.height)
                    << whose << "'s " << Described(badge) << " lies on him, " << Described(drawn);
            }
        }
        if (tip.y > card.y) {
            ++aside;
        }
    });
    EXPECT_GE(cards, 6) << "cards shown";
    EXPECT_GE(aside, 1) << "cards whose tail went round to the side";
}

// A crate's "x7" hung over the crate, on the chest behind it and under the chest's own "x3", so that the chest seemed
// to read x7; on the deck one sat on the head of the worker behind.
TEST_F(IslandLayerJourney, WhatIsLeftInAChestOrCrateIsCountedOnItsOwnPictureAndOnNoneBehindIt) {
    ClearGrid();
    // A chest with a crate beside it and another in front of both.
    const std::vector<Ref<GameEntity>> containers{Put("unlocked_chest_shipwreck_0", 2, 2), Put("resource_crate", 3, 2),
                                                  Put("resource_crate", 2, 3)};
    LookAt(containers.front());
    for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(1024, 768)}) {
        Screen::Resize(width, height);
        player.Wait(0.5);
        const Camera& camera = *Get<CameraService>().activeCamera();
        for (const Ref<GameEntity>& one : containers) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", " + one->objectId() + " at " +
                         std::to_string(one->grid().pivot->cell().row) + "," +
                         std::to_string(one->grid().pivot->cell().column));
            const Handle<HUD_Object> badge = Get<HUD_Service>().GetHUD(one);
            ASSERT_TRUE(badge && badge->Container->ActiveInHierarchy());
            const Rect count = Widgets::OutlineOf(*badge->Container).drawn;
            const Rect own = HUD_Service::DrawnRect(*one, camera);
            EXPECT_TRUE(own.Contains(count.Center())) << "the count stands off its own picture";
            // What of the count lies over another's picture where its own is not.
            for (const Ref<GameEntity>& other : containers) {
                if (other == one) {
                    continue;
                }
                const Rect over = count.Intersection(HUD_Service::DrawnRect(*other, camera));
                const Rect alsoOwn = over.Intersection(own);
                const float stray = over.width * over.height - alsoOwn.width * alsoOwn.height;
                EXPECT_LT(stray, 0.1f * count.width * count.height)
                    << "the count lies on the picture of " << other->objectId() << " at "
                    << other->grid().pivot->cell().row << "," << other->grid().pivot->cell().column;
            }
        }
    }
    Screen::Resize(1920, 1080);
}

TEST_F(IslandLayerJourney, WhereverTheCameraLooksAFogMarkerThatIsShownStandsOverFogOrSeaAndOffWhatStandsThere) {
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
    // What stands on the open ground: a building at the fog's edge reaches up over the fog behind it.
    constexpr Matcher Standing = GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::View, GameMatcher::ObjectData)
                                     .NoneOf(GameMatcher::Cloud, GameMatcher::DeadLand);
    std::vector<Ref<GameEntity>> standing;
    for (const Ref<GameEntity>& object : Contexts::sharedInstance().game.GetEntities(Standing)) {
        const Ref<GameEntity>& cell = object->grid().pivot;
        if (cell && !fog.contains({cell->cell().row, cell->cell().column})) {
            standing.push_back(object);
        }
    }
    // The moored ship's hull lies flat on the water beside her mast, and is hers as much: a "7" stood over her stern.
    const Ref<GameEntity> ship = Get<SceneSystem>().GetEntityWithTypeIdOnGrid("ship");
    ASSERT_TRUE(ship);
    // What a marker's face keeps off: the object's picture, and of the ship her hull too.
    const auto drawnParts = [&](const GameEntity& object, const Camera& camera) {
        std::vector<Rect> parts{HUD_Service::DrawnRect(object, camera)};
        if (&object == &*ship) {
            for (const Handle<Renderer>& renderer : ship->viewObject()->GetScriptsInChildren<Renderer>()) {
                if (renderer->Enabled()) {
                    parts.push_back(renderer->ScreenBounds(camera.GetProjection()));
                }
            }
        }
        return parts;
    };
    // The camera on each object of the open ground in turn, as when a card has brought it there: the markers at the
    // screen's edge step off its buttons and the badges, but never onto the open ground nor over what stands there.
    std::vector<Ref<GameEntity>> spots{ship};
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
                for (const Ref<GameEntity>& object : standing) {
                    // The glow about the face may brush a roof; the face itself stays off it.
                    for (const Rect& part : drawnParts(*object, *camera)) {
                        EXPECT_FALSE(part.Overlaps(face.Expanded(-face.width / 8)))
                            << marker.cloudId << " lies over " << object->objectId() << " at " << width << "x"
                            << height;
                    }
                }
                for (float x = face.x + 2; x < face.x + face.width; x += face.width / 8) {
                    for (float y = face.y + 2; y < face.y + face.height; y += face.height / 8) {
                        const Ref<GameEntity> cell = Grid().GetCell(GroundUnder({x, y}));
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

// A marker whose fog the captain may lift now is always to be found: brought under a button, it steps out beside it
// onto fog or sea. One under the Shop button lay further from a free place than its own size, gave way and was nowhere
// to be seen until the island was panned.
TEST_F(IslandLayerJourney, AFogMarkerThatMayBeLiftedNowStepsOutFromUnderAnyButton) {
    Progress()->pirateLevel = 5;
    EnableTheCampsHud();
    GoTo(Constants::CAMP_LEVEL_ID);
    player.WaitUntilGone("island_discovery_overlay");
    const auto ground = [&](Vector2 at) { return GroundUnder(at); };
    int checked = 0;
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1920, 1080)}) {
        Screen::Resize(width, height);
        player.Step();
        std::vector<Rect> buttons = Widgets::TouchStoppers(*Get<GUIService>().HudLayer);
        std::erase_if(buttons, [&](Rect each) { return each.width * each.height * 3 > float(width * height); });
        for (const Marker& marker : FogMarkers()) {
            if (!marker.liftsNow) {
                continue;
            }
            for (const Rect& button : buttons) {
                SCOPED_TRACE(marker.cloudId + " under the button at " + std::to_string(int(button.x)) + "," +
                             std::to_string(int(button.y)) + " at " + std::to_string(width) + "x" +
                             std::to_string(height));
                LookAt(Get<HUD_Service>().GetHUD(Find(marker.cloudId))->Pivot());
                player.Wait(0.5);
                const auto now = [&] {
                    const std::vector<Marker> markers = FogMarkers();
                    return *std::ranges::find(markers, marker.cloudId, &Marker::cloudId);
                };
                const Vector2 from = now().rect.Center();
                LookAt(Get<CameraService>().position() + ground(from) - ground(button.Center()));
                player.Wait(0.5);
                const Marker moved = now();
                ++checked;
                EXPECT_TRUE(moved.shown) << "gave way";
                for (const Rect& each : buttons) {
                    EXPECT_FALSE(moved.shown && each.Overlaps(moved.rect)) << "lies on a button";
                }
                if (HasFailure()) {
                    Screen::Resize(1920, 1080);
                    return;
                }
            }
        }
    }
    Screen::Resize(1920, 1080);
    EXPECT_GT(checked, 0);
}

// A badge with a button that steps out from under the screen's bars steps onto no other badge: the mailbox's letter,
// stepping down off a task's ribbon, lay on the chest below it, whose count then gave way to it.
TEST_F(IslandLayerJourney, ABadgeThatStepsOutFromUnderTheBarsStepsOntoNoOtherBadge) {
    Progress()->pirateLevel = 5;
    EnableTheCampsHud();
    GoTo(Constants::CAMP_LEVEL_ID);
    player.WaitUntilGone("island_discovery_overlay");
    const std::vector<Ref<GameEntity>> mailboxes = Get<SceneSystem>().GetAllEntitiesWithType("mailbox");
    ASSERT_FALSE(mailboxes.empty());
    const Ref<GameEntity> mailbox = mailboxes.front();
    // Chests all round it, each with its count.
    const int row = mailbox->grid().pivot->cell().row;
    const int column = mailbox->grid().pivot->cell().column;
    int chests = 0;
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
            if (Cell(r, c) && !On(r, c) && ++chests) {
                Put("unlocked_chest_shipwreck_0", r, c);
            }
        }
    }
    ASSERT_GT(chests, 1);
    const auto ground = [&](Vector2 at) { return GroundUnder(at); };
    int checked = 0;
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1920, 1080)}) {
        Screen::Resize(width, height);
        player.Step();
        std::vector<Rect> bars = Widgets::TouchStoppers(*Get<GUIService>().HudLayer);
        std::erase_if(bars, [&](Rect each) { return each.y > float(height) / 4; });
        for (const Rect& bar : bars) {
            for (const float along : {0.25f, 0.5f, 0.75f}) {
                SCOPED_TRACE("under the bar at " + std::to_string(int(bar.x)) + "," + std::to_string(int(bar.y)) +
                             ", " + std::to_string(along) + " along, at " + std::to_string(width) + "x" +
                             std::to_string(height));
                LookAt(mailbox);
                player.Wait(0.5);
                const Handle<HUD_Object> letter = Get<HUD_Service>().GetHUD(mailbox);
                ASSERT_TRUE(letter);
                const Vector2 from = Widgets::OutlineOf(*letter->Container).drawn.Center();
                const Vector2 to{bar.x + bar.width * along, bar.Center().y};
                LookAt(Get<CameraService>().position() + ground(from) - ground(to));
                player.Wait(0.5);
                if (!Get<HUD_Service>().IsShown(mailbox)) {
                    continue;
                }
                ++checked;
                const Rect placed = Widgets::OutlineOf(*letter->Container).drawn;
                for (const Handle<Node>& node : Get<GUIService>().ContextHudLayer->Children()) {
                    const Handle<HUD_Object> other = node->GetScript<HUD_Object>();
                    if (!other || !other->entity || other == letter || other->DrawnAside() ||
                        !other->Container->ActiveInHierarchy()) {
                        continue;
                    }
                    EXPECT_FALSE(Widgets::OutlineOf(*other->Container).drawn.Overlaps(placed))
                        << "the letter lies on the badge of " << other->entity->objectId() << " ("
                        << (Get<HUD_Service>().IsShown(other->entity) ? "shown" : "given way") << ")";
                }
            }
        }
    }
    Screen::Resize(1920, 1080);
    EXPECT_GT(checked, 0);
}

// With the Tasks open on the camp, its fog and the fog's markers were seen as brighter than the rest of the island
// under the Tasks' shade, as if drawn over it. Whatever screen is open, on the camp, on Hemp Hollow and on Castaway
// Cay, each pixel of the island beside a dialog is its shade laid over the island, fog and markers included, and a
// board that fills the screen lets nothing of the island show.
TEST_F(IslandLayerJourney, AScreensShadeLiesEvenlyOverTheWholeIslandItsFogAndItsMarkersIncluded) {
    Progress()->pirateLevel = 5;
    EnableTheCampsHud();
    // What opens each screen, a button or an object, and what puts it away.
    const std::pair<const char*, const char*> screens[] = {
        {"open_chapter_panel", "closeButton"}, {"item_shop", "close"},        {"crew_selection", "closeButton"},
        {"inventory_button", "closeButton"},   {"crew_collection", "Close1"}, {"mail_building_0", "closeButton"}};
    std::vector<std::string> checked;
    for (const char* level : {Constants::CAMP_LEVEL_ID, "island_level_rev_0", "island_level_0"}) {
        GoTo(level);
        player.WaitUntilGone("island_discovery_overlay");
        for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1920, 1080)}) {
            Screen::Resize(width, height);
            player.Step();
            const std::string where = fmt::format("{} at {}x{}", level, width, height);
            // A marker on the fog low in the middle of the screen, below any dialog's frame.
            const std::vector<Marker> onTheFog = FogMarkers();
            if (!onTheFog.empty()) {
                const Marker& chosen = onTheFog.front();
                LookAt(Get<HUD_Service>().GetHUD(Find(chosen.cloudId))->Pivot());
                player.Wait(0.5);
                const std::vector<Marker> now = FogMarkers();
                const auto found = std::ranges::find(now, chosen.cloudId, &Marker::cloudId);
                ASSERT_NE(found, now.end()) << where << ": the marker on " << chosen.cloudId << " went";
                const Vector2 from = found->rect.Center();
                LookAt(Get<CameraService>().position() + GroundUnder(from) -
                       GroundUnder({Screen::Size().x / 2, Screen::Size().y * 0.14f}));
                player.Wait(1);
            }
            const auto markersInView = [&] {
                std::vector<Rect> markers;
                for (const Marker& each : FogMarkers()) {
                    if (each.shown && each.rect.Overlaps(ScreenRect())) {
                        markers.push_back(each.rect);
                    }
                }
                return markers;
            };
            EXPECT_EQ(markersInView().empty(), onTheFog.empty()) << where << ": no marker on the fog in view";
            const Vector3 view = Get<CameraService>().position();
            for (const auto& [opener, closer] : screens) {
                const std::vector<Ref<GameEntity>> objects =
                    Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid(opener);
                if (!player.Sees(opener) && objects.empty()) {
                    continue;
                }
                if (!objects.empty()) {
                    LookAt(objects.front());
                    player.Wait(0.5);
                }
                const std::vector<Rect> markers = markersInView();
                const std::set<Node*> before = OpenScreens();
                if (objects.empty()) {
                    player.Tap(opener);
                } else {
                    Tap(objects.front());
                }
                const Handle<Node> screen = OpenedScreen(before);
                const SeenUnderAScreen seen = CheckWhatShowsUnder(*screen, markers);
                const std::string what = where + " under " + screen->name;
                checked.push_back(what);
                EXPECT_GT(seen.pixels, width * height / 16) << what;
                EXPECT_EQ(seen.wrong, 0) << what << ": " << seen.wrong << " of " << seen.pixels << " pixels, markers "
                                         << seen.onMarkers << ", first " << seen.firstWrong;
                if (!markers.empty() && ShadeOf(*screen)) {
                    EXPECT_GT(seen.onMarkers, 100) << what << ": no marker beside the frame";
                }
                player.Tap(screen->FindDescendant(closer));
                player.WaitUntil("the screen put away", [&] { return !screen->ActiveInHierarchy(); });
                LookAt(view);
                player.Wait(0.5);
            }
        }
    }
    Screen::Resize(1920, 1080);
    // Five screens on each island, and the mailbox on the camp, in each window.
    EXPECT_EQ(checked.size(), 32) << testing::PrintToString(checked);
}

// At the Salty Dog the pirates for hire wander, and a player aiming at one's plate tapped sand or sea twice before the
// third tap opened his card: the plates jumped as the pirates passed one another, one stood far above its pirate, and
// a pirate walked under the buttons. Over a minute of wandering each plate is tapped, the finger down for a moment as
// a person's is, at moments that fall where they may: each tap opens that pirate's card. Between two frames a plate
// keeps its place by its pirate but for a little, it stands near him, and no pirate stands under a button.
TEST_F(IslandLayerJourney, APiratesPlateForHireTakesATapWhereverItIsAndKeepsItsPlaceByHim) {
    Screen::Resize(1280, 720);
    const std::vector<Ref<GameEntity>> forHire = ArriveAtTheSaltyDog();
    if (player.Sees("hints_hud/canvas/content/closeButton")) {
        player.Tap("hints_hud/canvas/content/closeButton");
        player.WaitUntilGone("hints_hud/canvas/content");
    }
    const Vector3 arrival = Get<CameraService>().position();
    ASSERT_GE(forHire.size(), 3U) << "pirates for hire at the Salty Dog";
    std::vector<Rect> buttons = Widgets::TouchStoppers(*Get<GUIService>().HudLayer);
    std::erase_if(buttons, [](Rect each) { return each.width * each.height * 3 > 1280.0f * 720; });
    ASSERT_GT(buttons.size(), 4U);

    struct Seen {
        bool shown = false;
        Vector2 offset;
    };
    std::map<GameEntity*, Seen> before;
    float steepest = 0;
    std::string steepestAt;
    int jumps = 0;
    int swaps = 0;
    float farthest = 0;
    std::string farthestAt;
    std::string underAButton;
    int taps = 0;
    std::vector<std::string> missed;
    // A player taps now one pirate's plate, now another's, one to three seconds apart.
    std::mt19937 moments(33);
    std::uniform_int_distribution<int> apart(30, 90);
    std::size_t next = 0;
    int frameOfNextTap = apart(moments);
    const int frames = 60 * 30;
    for (int frame = 0; frame < frames; ++frame) {
        player.Step();
        const Camera& camera = *Get<CameraService>().activeCamera();
        std::map<GameEntity*, Rect> plates;
        std::map<GameEntity*, Rect> bodies;
        /// The plates that leapt this frame, and how far up.
        std::vector<std::pair<Rect, float>> leaps;
        /// Those whose plates have come to their place by them.
        std::set<GameEntity*> resting;
        for (const Ref<GameEntity>& pirate : forHire) {
            Seen now;
            const Handle<HUD_Object> hud = Get<HUD_Service>().GetHUD(pirate);
            const Rect body = HUD_Service::DrawnRect(*pirate, camera);
            if (hud && hud->id == "crew_member_hud" && Get<HUD_Service>().IsShown(pirate)) {
                const Rect plate = Widgets::OutlineOf(*hud->Container).drawn;
                now = {true, plate.Center() - camera.WorldToScreenPoint(pirate->position()).XY()};
                plates[&*pirate] = plate;
                const Seen last = before[&*pirate];
                if (last.shown) {
                    const float step = Vector2::Distance(now.offset, last.offset);
                    if (step > 12) {
                        leaps.push_back({plate, now.offset.y - last.offset.y});
                    }
                    if (step < 0.5f) {
                        resting.insert(&*pirate);
                    }
                    jumps += step > 12 ? 1 : 0;
                    if (step > steepest) {
                        steepest = step;
                        steepestAt = fmt::format("{} at frame {}", pirate->crewMember().name, frame);
                    }
                }
            }
            before[&*pirate] = now;
            bodies[&*pirate] = body;
            for (const Rect& button : buttons) {
                if (underAButton.empty() && CoveredArea(body, std::vector{button}) > 0.25f * body.width * body.height) {
                    underAButton =
                        fmt::format("{} {} under {}", pirate->crewMember().name, Described(body), Described(button));
                }
            }
        }
        // Two who pass each other at about one depth swapped their plates, one leaping up as the other fell.
        for (const auto& [one, up] : leaps) {
            for (const auto& [other, down] : leaps) {
                if (up > 0 && down < 0 && one.x < other.XMax() && other.x < one.XMax()) {
                    ++swaps;
                }
            }
        }
        // Once at its place, a plate hangs close over its pirate but for the plates of those who stand in front of
        // him, over which it rises to be read whole, and for a step out from under a button.
        for (const auto& [whose, plate] : plates) {
            if (!resting.contains(whose)) {
                continue;
            }
            const auto below = std::ranges::count_if(plates, [&](const auto& other) {
                return other.first != whose && other.second.y < plate.y && other.second.x < plate.XMax() &&
                       plate.x < other.second.XMax();
            });
            const float gap = GapBetween(plate, bodies.at(whose)) - static_cast<float>(below) * (plate.height + 8);
            if (gap > farthest) {
                farthest = gap;
                farthestAt = fmt::format("{} at frame {}", whose->crewMember().name, frame);
            }
        }
        if (frame < frameOfNextTap) {
            continue;
        }
        const Ref<GameEntity> pirate = forHire.at(next++ % forHire.size());
        if (!plates.contains(&*pirate)) {
            continue;
        }
        ++taps;
        frameOfNextTap = frame + apart(moments);
        player.TouchDown(plates.at(&*pirate).Center());
        player.Step(3);
        player.Release();
        if (StateOf(pirate) != CrewState::SelectedNotHired || HudOf(pirate) != "crew_hud") {
            missed.push_back(fmt::format("{} at frame {}", pirate->crewMember().name, frame));
        }
        // The water at the left edge puts the card away, and the camera goes back to where it was.
        player.Tap(Vector2{10, 720 * 0.45f});
        player.WaitUntil("the card put away", [&] { return StateOf(pirate) == CrewState::IdleNotHired; });
        LookAt(arrival);
        before.clear();
    }
    EXPECT_GE(taps, 15);
    EXPECT_THAT(missed, testing::IsEmpty()) << "of " << taps << " taps";
    // A plate still leaps where the one it stood over walks out from under it, or as it steps off a button; but no
    // more than once in ten seconds for each pirate.
    EXPECT_EQ(swaps, 0) << "plates swapped";
    EXPECT_LE(jumps, static_cast<int>(forHire.size()) * 6)
        << "steps of a plate over 12 px from its place by its pirate; the steepest " << steepest << ", " << steepestAt;
    EXPECT_LE(farthest, 64) << "the gap between a plate and its pirate, beyond the plates of those in front of him, "
                            << farthestAt;
    EXPECT_EQ(underAButton, "");
}

// As the words that send the player to pick a pirate came up at the Salty Dog, they lay over a pirate's plate for
// hire, which could then be neither read nor tapped. The plates keep clear of Marlow's words.
TEST_F(IslandLayerJourney, APiratesPlateForHireKeepsClearOfMarlowsWords) {
    Screen::Resize(1280, 720);
    const std::vector<Ref<GameEntity>> forHire = ArriveAtTheSaltyDog();
    ASSERT_FALSE(forHire.empty());
    // The words stand over the foot of the middle of the screen: the camera looks past the pirates, so that they
    // stand under them.
    const Vector3 under = GroundUnder({640, 160});
    LookAt(Get<CameraService>().position() + forHire.front()->position() - under);
    ASSERT_TRUE(Get<TutorialService>().TryLoadTutorial("start_chapter_camp_5"));
    player.WaitFor("interactiveDialog");
    int underTheWords = 0;
    int beside = 0;
    for (int frame = 0; frame < 90; ++frame) {
        player.Step();
        const Rect words = player.RectOf("interactiveDialog");
        for (const Ref<GameEntity>& pirate : forHire) {
            const Handle<HUD_Object> hud = Get<HUD_Service>().GetHUD(pirate);
            if (!hud || hud->id != "crew_member_hud" || !Get<HUD_Service>().IsShown(pirate)) {
                continue;
            }
            const Rect plate = Widgets::OutlineOf(*hud->Container).drawn;
            underTheWords += plate.Overlaps(words) ? 1 : 0;
            beside += GapBetween(plate, words) < 80 ? 1 : 0;
        }
    }
    EXPECT_EQ(underTheWords, 0) << "frames and plates under the words";
    EXPECT_GT(beside, 0) << "no plate came near the words: the test shows nothing";
}

}  // namespace

}  // namespace brinehold
