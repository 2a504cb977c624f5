#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/base/constants/WorldIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/levels/IZoneLogic.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/battles/StrongholdData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/AIConfigData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/factory/FactoryPool.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "online/pvp/PvpService.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Format.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Maths.h"
#include "platform/core/Strings.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"
#include "sea/navigation/IslandLineConnectorSystem.h"
#include "sea_ui/hud/ZoneGroupSpawnerHUD.h"
#include "sea_ui/map/ChartNote.h"
#include "sea_ui/map/InvasionZoneMapIconViewPresenter.h"
#include "sea_ui/map/PvpZoneMapIconViewPresenter.h"
#include "sea_ui/map/SkirmishZoneMapIconViewPresenter.h"
#include "sea_ui/map/ZoneMapBossCloudViewPresenter.h"
#include "sea_ui/map/ZoneMapCampViewPresenter.h"
#include "sea_ui/map/ZoneMapIslandViewPresenter.h"
#include "sea_ui/map/ZoneMapStrongholdViewPresenter.h"
#include "sea_ui/map/ZoneMapTimerViewPresenter.h"
#include "sea_ui/map/ZoneMapViewPresenter.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

constexpr char Shallows[] = "zone_level_0_rev";
constexpr char BrineSea[] = "zone_level_1_rev";

/// The castaway sails the Shallows by the joystick, reads the chart of the zone and lands on its islands.
class SeaMapJourney : public IslandTest {
protected:
    SeaMapJourney() {
        GoTo(Shallows);
        player.WaitUntil("the ship", [&] { return static_cast<bool>(Ship()); });
    }

    Ref<GameEntity> Ship() { return Get<SceneSystem>().GetPlayerShip(); }
    Vector2 Middle() { return {Screen::Width() / 2.0f, Screen::Height() / 2.0f}; }
    void Steer(Vector2 push, double seconds) {
        player.Drag(Middle(), Vector2{Middle().x + push.x, Middle().y + push.y}, seconds);
    }

    /// Sinks the raider that one of the Shallows' two posts sent, and gives back the post, now counting down to its
    /// next ship.
    Ref<GameEntity> SinkAPostsRaider() {
        Ref<GameEntity> raider;
        player.WaitUntil("the post's raider", [&] {
            const auto ships = Get<SceneSystem>().GetAllEntitiesWithObjectId("zone_enemy_bully");
            raider = ships.empty() ? nullptr : ships.front();
            return raider && raider->hasZoneObjectStats();
        });
        raider->zoneObjectStats().Hp = 0;
        Ref<GameEntity> waiting;
        player.WaitUntil("the post waits", [&] {
            for (const char* id : {"zone_post_bully_0", "zone_post_bully_1"}) {
                const Ref<GameEntity> post = Get<SceneSystem>().GetEntityWithObjectId(id);
                if (post && post->hasTimedCommand() && post->timedCommand().enabled) {
                    waiting = post;
                }
            }
            return static_cast<bool>(waiting);
        });
        return waiting;
    }

    void Look(const char* name) {
        if (const char* folder = std::getenv("SEAMAP_SHOTS")) {
            player.Shot(std::string(folder) + "/" + name + ".png");
        }
    }
};

TEST_F(SeaMapJourney, TheJoystickFollowsTheThumbAndTheHudOpensTheChart) {
    Config()->islandAutoEntranceTime = 1e6f;
    Look("sea");
    player.TouchDown(Middle());
    player.MoveTo(Vector2{Middle().x, Middle().y + 250}, 0.5);
    player.Wait(0.5);
    Look("joystick");
    // Up the screen: the knob lies above the base and the arrows point up.
    EXPECT_TRUE(player.Sees("joystickBase"));
    EXPECT_GT(player.RectOf("joystickFinger").Center().y, player.RectOf("joystickBase").Center().y);
    EXPECT_GT(player.RectOf("forwardArrow").Center().y, Middle().y);
    player.Release();
    player.WaitUntilGone("joystickBase");

    player.Tap("mapButton");
    player.WaitUntil("the chart", [&] { return Get<GUIService>().CurrentStateId() == "world_map_state"; });
}

TEST_F(SeaMapJourney, AFlickSteersFromWhereThePressBeganAndAPlateThatTakesNoTapSteersToo) {
    // A quick flick came to the game as one move: the stick's centre went under the finger where the move ended, so
    // the knob sat on it and a finger held there steered nothing. A press on a post's countdown, which takes no tap,
    // was taken for a press on the interface and steered nothing either.
    Config()->islandAutoEntranceTime = 1e6f;
    const Ref<GameEntity> waiting = SinkAPostsRaider();
    // A post's countdown beside the ship, wherever the last push took her; none before a flick on open sea.
    const auto pressAt = [&](bool onThePlate) {
        waiting->viewObject()->SetPosition(Ship()->position() + Vector3{onThePlate ? 4.0f : 40.0f, 0, -3});
        player.Wait(1);
        const Handle<ZoneGroupSpawnerHUD> countdown = Get<HUD_Service>().GetHUD<ZoneGroupSpawnerHUD>(waiting);
        if (!onThePlate) {
            return Middle();
        }
        EXPECT_TRUE(countdown && Get<HUD_Service>().IsShown(waiting));
        return Widgets::OutlineOf(*countdown->Container).drawn.Center();
    };
    // Each push the other way from the last, so that the heading shows that it steered.
    const struct {
        const char* name;
        bool onThePlate;
        double seconds;
        float way;
    } cases[] = {{"a flick on open sea", false, 0, 1},
                 {"a flick from a post's countdown", true, 0, -1},
                 {"a slow drag from a post's countdown", true, 0.5, 1}};
    for (const auto& flick : cases) {
        SCOPED_TRACE(flick.name);
        const float way = flick.way;
        const Vector2 press = pressAt(flick.onThePlate);
        player.TouchDown(press);
        player.MoveTo(Vector2{press.x, press.y + way * 250}, flick.seconds);
        player.Wait(0.5);
        ASSERT_TRUE(player.Sees("joystickBase"));
        EXPECT_GT(way * (player.RectOf("joystickFinger").Center().y - player.RectOf("joystickBase").Center().y), 50);
        EXPECT_TRUE(Ship()->zoneObjectStats().Accelerate);
        EXPECT_NEAR(Ship()->zoneObjectStats().TargetDirection.z, way, 1e-3f);
        player.Release();
        player.WaitUntilGone("joystickBase");
    }
}

// Out of the cay the dotted line ran off under the top bars to a rock that wears no name before a visit: the words
// that send the ship out say where it leads, and so they must go on holding.
TEST_F(SeaMapJourney, TheDottedLineOutOfCastawayCayLeadsToGullRockAsTheWordsSay) {
    const auto& lines = Get<IslandLineConnectorSystem>().LineConnectors();
    ASSERT_EQ(lines.size(), 1u);
    const Vector3 cay = Get<SceneSystem>().GetEntityWithObjectId("island_0")->position();
    const Vector3 rock = Get<SceneSystem>().GetEntityWithObjectId("island_tut_rev_3")->position();
    EXPECT_LT(Vector3::Distance(lines.front()->Position(), (cay + rock) / 2), 1e-3f);
    for (const char* term : {"Tutorial/complete_chapter_wren_00", "Tasks/sail_out_tip", "Tutorial/start_chapter_D0"}) {
        const std::string words = Localization::Translate(term);
        EXPECT_TRUE(Strings::Contains(words, "dotted line") && Strings::Contains(words, "Gull Rock")) << words;
        EXPECT_FALSE(Strings::Contains(words, "off the dotted line")) << words;
    }
}

// Out of the cay the dotted line ran off under the purse: the way on was hidden right where the new player looked for
// it. In any window, with the ship at the cay, the route's stretch out of it runs on the screen under no bar or button
// until it leaves the screen, or up to a sign on the route short of the first bar it would run under, which points
// along it, names the next stop as the chart does and takes no touches.
TEST_F(SeaMapJourney, TheWayOnAlongTheDottedLineOutOfCastawayCayReadsUnderNoneOfTheBarsInAnyWindow) {
    Config()->islandAutoEntranceTime = 1e6f;
    const Vector3 cay = Get<SceneSystem>().GetEntityWithObjectId("island_0")->position();
    const Vector3 rock = Get<SceneSystem>().GetEntityWithObjectId("island_tut_rev_3")->position();
    const auto leadShown = [&] {
        const Handle<Node> lead = Get<GUIService>().HudLayer->FindDescendant("routeLead");
        const Handle<Node> sign = lead ? lead->FindDescendant("Container") : Handle<Node>();
        return sign && sign->ActiveInHierarchy() ? sign : Handle<Node>();
    };
    int led = 0;
    for (const auto& [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(1920, 1080), std::pair(2400, 1080)}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        player.Wait(1);
        Look(("route-" + std::to_string(width) + "x" + std::to_string(height)).c_str());
        const Camera& camera = *Get<CameraService>().activeCamera();
        const Rect screen = Rect::FromMinMax({}, Screen::Size());
        std::vector<Rect> bars;
        for (const Rect& each : Widgets::TouchStoppers(*Get<GUIService>().HudLayer)) {
            if (!each.IsEmpty() && 3 * each.width * each.height < screen.width * screen.height) {
                bars.push_back(each);
            }
        }
        ASSERT_TRUE(std::ranges::any_of(bars, [&](Rect bar) {
            return bar.Overlaps(player.RectOf("currency_hud/counters"));
        })) << "the purse is no bar";
        const Handle<Node> sign = leadShown();
        const Rect signAt = sign ? Widgets::OutlineOf(*sign).drawn : Rect{};
        // Out along the route on the water, a point at a time, until it leaves the screen or comes under a bar.
        bool reachedTheSign = false;
        for (int step = 0; step <= 400; ++step) {
            const Vector2 point = camera.WorldToScreenPoint(Vector3::Lerp(cay, rock, step / 400.0f)).XY();
            if (!screen.Contains(point)) {
                break;
            }
            if (sign && signAt.Contains(point)) {
                reachedTheSign = true;
                break;
            }
            if (const auto bar = std::ranges::find_if(bars, [&](Rect each) { return each.Contains(point); });
                bar != bars.end()) {
                ADD_FAILURE() << "the route runs under the bar at " << bar->x << ", " << bar->y
                              << " with no sign short of it, " << step << " steps out";
                break;
            }
        }
        if (!sign) {
            continue;
        }
        ++led;
        EXPECT_TRUE(reachedTheSign) << "the sign stands off the route";
        for (const Rect& bar : bars) {
            EXPECT_FALSE(signAt.Overlaps(bar)) << "the sign lies on the bar at " << bar.x << ", " << bar.y;
        }
        EXPECT_TRUE(screen.Contains(signAt.Min()) && screen.Contains(signAt.Max())) << "the sign leaves the screen";
        EXPECT_TRUE(player.Sees(Target::Text(Localization::Translate("SeaMap/NextStop"))))
            << "the sign names a rock that the chart does not name before a visit";
        // Its arrow points on along the route.
        const Vector2 from = camera.WorldToScreenPoint(cay).XY();
        const Vector2 to = camera.WorldToScreenPoint(Vector3::Lerp(cay, rock, 0.3f)).XY();
        const Vector2 way = (to - from) / Vector2::Distance(from, to);
        const float turn = sign->FindDescendant("arrow")->LocalEulerAngles().z * Maths::Deg2Rad;
        const Vector2 pointing{-std::sin(turn), std::cos(turn)};
        EXPECT_GT(pointing.x * way.x + pointing.y * way.y, 0.95f) << "the arrow points off the route";
        // The thumb that steers comes down through it.
        const Handle<Node> hit = Widgets::HitTest(signAt.Center());
        EXPECT_FALSE(hit && (hit.Get() == sign.Get() || hit->IsChildOf(*sign))) << "the sign takes a touch";
    }
    EXPECT_GT(led, 0) << "the route ran clear of the bars in every window, so nothing here was led";
    // Once the rock has been visited the chart names it, and so does the sign; sailed away from the cay, it goes.
    Progress()->visitedIslands.push_back("island_level_tut_rev_3");
    Screen::Resize(1920, 1080);
    player.Wait(1);
    EXPECT_TRUE(player.Sees(Target::Text(Localization::Translate("Islands/island_level_tut_rev_3"))));
    Ship()->SetPosition(cay + Vector3{0, 0, -12});
    player.Wait(1);
    EXPECT_FALSE(leadShown()) << "the sign stays away from the cay";
}

TEST_F(SeaMapJourney, SailingAlongsideAnIslandLandsOnIt) {
    // The ring alone went unseen, so a ship that lingered landed without a word: the button says so as it fills.
    const auto saidSo = std::make_shared<bool>(false);
    Slot<FrameLoop>().On(FramePhase::EndOfFrame, this, [saidSo] {
        *saidSo = *saidSo || std::ranges::any_of(Widgets::Visible(), [](const VisibleWidget& widget) {
            return widget.text == "Landing...";
        });
    });
    // Out from the cay's port, then back at it: the ring fills while the cay lies off the bow, and the ship lands.
    Steer({0, 300}, 2);
    Steer({0, -300}, 1);
    player.WaitUntil("the landing", [&] { return PlayerData()->currentLevelId == "island_level_0"; });
    EXPECT_TRUE(*saidSo);
    Look("landed");
}

TEST_F(SeaMapJourney, TheChartOpensAnAreaOnceThePirateLevelIsReached) {
    Config()->islandAutoEntranceTime = 1e6f;
    Progress()->pirateLevel = 4;
    GoTo(BrineSea);
    player.WaitUntil("the ship", [&] { return static_cast<bool>(Ship()); });
    const auto areaState = [&](const std::string& areaId) {
        return Get<IGameDataProvider>().ZoneDataProvider().GetZoneAreaInfo(BrineSea, areaId).LockState;
    };
    ASSERT_EQ(areaState("ZoneObjects_1"), ZoneAreaLockStateInfo::ReadyToUnlock);

    player.Tap("mapButton");
    player.WaitFor("zone_map_panel/closeButton");
    EXPECT_TRUE(GameTimeSystem::TimeStopped());
    // The chart comes to the area to open, and as far beside it as it must to show the camp and its name whole.
    player.Wait(1);
    const Rect camp = player.RectOf("zone_map_panel/camp");
    EXPECT_FLOAT_EQ(camp.width, camp.height) << "the camp's box is cut";
    const Rect name = player.RectOf(Target::Text("Brinehold"));
    EXPECT_GT(name.x, 0);
    EXPECT_LT(name.XMax(), Screen::Width());
    Look("chart");
    player.Tap(Target::Text("Sail in"));
    player.WaitFor("newAreaFeedback");
    EXPECT_EQ(areaState("ZoneObjects_1"), ZoneAreaLockStateInfo::Unlocked);
    Look("chart_opened");

    player.Tap("interrogationButton");
    player.WaitFor("zone_map_info_panel");
    Look("chart_key");
    player.Tap("zone_map_info_panel/closeButton");
    player.WaitUntilGone("zone_map_info_panel");

    player.Tap("zone_map_panel/closeButton");
    player.WaitUntil("the sea again", [&] { return Get<GUIService>().CurrentStateId() == "zone_ui_state"; });
    EXPECT_FALSE(GameTimeSystem::TimeStopped());

    // The opened area and the zone outlast a restart.
    player.Restart();
    EXPECT_EQ(PlayerData()->currentZoneLevelId, BrineSea);
    EXPECT_EQ(areaState("ZoneObjects_1"), ZoneAreaLockStateInfo::Unlocked);
}

TEST_F(SeaMapJourney, TheLandButtonWantsTheShipAlongside) {
    Config()->islandAutoEntranceTime = 1e6f;
    Config()->minDistanceShipIsland = 0.5f;
    player.Tap("island_hud/visitButton");
    player.WaitFor(Target::Text("TOO FAR"));
    // The refusal came up over the button's own label, where neither could be read, and said nothing of what to do.
    player.Wait(0.7);
    Look("too_far");
    const Rect button = player.RectOf("island_hud/visitButton");
    for (const char* words : {"TOO FAR", "Sail up alongside first"}) {
        ASSERT_TRUE(player.Sees(Target::Text(words))) << words;
        EXPECT_FALSE(player.RectOf(Target::Text(words)).Overlaps(button)) << words;
    }
    EXPECT_EQ(PlayerData()->currentLevelId, Shallows);

    Config()->minDistanceShipIsland = 9;
    player.Tap("island_hud/visitButton");
    player.WaitUntil("the landing", [&] { return PlayerData()->currentLevelId == "island_level_0"; });
}

TEST_F(SeaMapJourney, TheFiguresOfAFightBesideAnIslandRiseOverNoneOfItsButtons) {
    Config()->islandAutoEntranceTime = 1e6f;
    player.WaitFor("island_hud/visitButton");
    const Rect land = player.RectOf("island_hud/visitButton");
    // Shots strike the ship under the plate, one after another, as in a fight by the island's shore: the figures of
    // each hit rise from her masthead towards where the plate hangs, and go round it.
    int seen = 0;
    int covering = 0;
    Lifetime watching;
    Slot<FrameLoop>().On(FramePhase::EndOfFrame, watching, [&] {
        for (const VisibleWidget& widget : Widgets::Visible()) {
            if (widget.text == "-25") {
                ++seen;
                covering += widget.rect.Overlaps(land) ? 1 : 0;
            }
        }
    });
    for (int hit = 0; hit < 6; ++hit) {
        Get<GUIService>().FactoryGui->DisplayBattleFigure("-25", *Ship(), Ship()->position(), {});
        player.Wait(0.3);
    }
    player.Wait(2);
    watching.End();
    EXPECT_GT(seen, 0);
    EXPECT_EQ(covering, 0) << "frames with a figure over the plate";
}

TEST_F(SeaMapJourney, AnIslandNeverVisitedWearsNoEmptyPlateWhereItsNameWouldBe) {
    Config()->islandAutoEntranceTime = 1e6f;
    player.WaitFor("island_hud/nameUnlocked");
    EXPECT_TRUE(player.Sees("island_hud/nameUnlockedPlate"));
    std::erase(Progress()->visitedIslands, "island_level_0");
    GoTo(Shallows);
    player.WaitFor("island_hud/visitButton");
    EXPECT_FALSE(player.Sees("island_hud/nameUnlocked"));
    EXPECT_FALSE(player.Sees("island_hud/nameUnlockedPlate"));
}

TEST_F(SeaMapJourney, AnAreaOpenedOnTheChartSignsItsBattleThereAndTheShipComesBackToWhereItLies) {
    OpenTheBrineSeasFirstArea();

    // The raiders of the opened waters are signed on the chart at once.
    Handle<SkirmishZoneMapIconViewPresenter> sign;
    for (const auto& found : Get<GUIService>()
                                 .GetPanelView("zone_map_panel")
                                 ->GetNode()
                                 .GetScriptsInChildren<SkirmishZoneMapIconViewPresenter>()) {
        if (found->GetNode().ActiveInHierarchy() && found->skirmishData) {
            sign = found;
        }
    }
    ASSERT_TRUE(sign);
    const FloatVector3 lies = sign->skirmishPosition;
    const std::string battle = sign->skirmishData->id;
    player.ScrollTo("scrollRect", Handle<Node>(&sign->GetNode()));
    player.Tap(Handle<Node>(&sign->button->GetNode()));
    player.Tap("skirmish_enter_panel/attackButton");
    EXPECT_EQ(PlayerData()->currentSkirmishLevelId, battle);
    EXPECT_FLOAT_EQ(ShipData()->PreviousPosition.x, lies.x);
    EXPECT_FLOAT_EQ(ShipData()->PreviousPosition.z, lies.z);
}

// An arena's fort on the chart, under the second cloud, did nothing when tapped, while every other mark answers.
TEST_F(SeaMapJourney, AFortOnTheChartThatOpensNoScreenSaysWhy) {
    Config()->islandAutoEntranceTime = 1e6f;
    IZoneDataProvider& zones = Get<IGameDataProvider>().ZoneDataProvider();
    for (const ZoneAreaInfo& area : zones.GetZoneAreaInfoList(BrineSea)) {
        Progress()->zoneAreasUnlocked[BrineSea].push_back(area.ZoneAreaId);
    }
    Progress()->pirateLevel = 8;
    GoTo(BrineSea);
    const auto openTheChart = [&](const std::string& wanted) {
        player.Tap("mapButton");
        player.WaitFor("zone_map_panel/closeButton");
        for (const auto& island : Get<GUIService>()
                                      .GetPanelView("zone_map_panel")
                                      ->GetNode()
                                      .GetScriptsInChildren<ZoneMapIslandViewPresenter>()) {
            if (island->GetNode().ActiveInHierarchy() && island->enemyFortState->ActiveSelf() &&
                (wanted.empty() || island->IslandObjectId() == wanted)) {
                return island;
            }
        }
        return Handle<ZoneMapIslandViewPresenter>();
    };
    const auto tapAndRead = [&](const Handle<ZoneMapIslandViewPresenter>& fort, const std::string& says) {
        player.ScrollTo("scrollRect", Handle<Node>(&fort->GetNode()));
        player.Tap(Handle<Node>(&fort->enemyIslandButton->GetNode()));
        player.WaitFor(Target::Text(says));
        EXPECT_FALSE(IsOpen("skirmish_enter_panel"));
        player.Tap("zone_map_panel/closeButton");
        player.WaitUntilGone("zone_map_panel/closeButton");
    };
    Handle<ZoneMapIslandViewPresenter> fort = openTheChart("");
    ASSERT_TRUE(fort) << "an arena's fort on the chart";
    const std::string island = fort->IslandObjectId();
    tapAndRead(fort, "A tribe's fort. Sail up to it to attack.");

    // One that waits for a higher level says which.
    const Ref<LevelDetailsData> level = Tables().GetLevelDetailsFromZoneObjectId(island);
    level->shipLevelUnlock = 12;
    fort = openTheChart(island);
    ASSERT_TRUE(fort);
    tapAndRead(fort, "This fort waits for a captain of level 12.");
    level->shipLevelUnlock = 0;
}

TEST_F(SeaMapJourney, APostWhoseShipWasSunkCountsDownToItsNextShipOnTheChart) {
    Config()->islandAutoEntranceTime = 1e6f;
    const Ref<GameEntity> waiting = SinkAPostsRaider();
    // Its countdown at sea, once the post is in view, says which ship comes back, and when.
    waiting->viewObject()->SetPosition(Ship()->position() + Vector3{4, 0, -3});
    player.Wait(1);
    Look("post_waits");
    const Handle<ZoneGroupSpawnerHUD> countdown = Get<HUD_Service>().GetHUD<ZoneGroupSpawnerHUD>(waiting);
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->returnText->GetText(), "Raider sails again in");
    EXPECT_FALSE(countdown->timer->GetText().empty());

    player.Tap("mapButton");
    player.WaitFor("zone_map_panel/closeButton");
    Look("chart_post_waits");
    // On the chart, the ship that will sail again stands on the countdown's disc.
    const auto timers =
        Get<GUIService>().GetPanelView("zone_map_panel")->GetNode().GetScriptsInChildren<ZoneMapTimerViewPresenter>();
    EXPECT_TRUE(std::ranges::any_of(timers, [](const auto& timer) {
        return timer->GetNode().ActiveInHierarchy() && timer->mapIcon->GetNode().ActiveSelf();
    }));
}

TEST_F(SeaMapJourney, APostsCountdownStepsOutFromUnderTheHudsButtons) {
    // "Raider sails again in 38s" lay on the Moor button: a plate read for a while steps out clear of the buttons, as
    // a battle's plate steps out from under the bars.
    Config()->islandAutoEntranceTime = 1e6f;
    const Ref<GameEntity> waiting = SinkAPostsRaider();
    const Handle<Camera> camera = Get<CameraService>().activeCamera();
    const char* buttons[] = {"zone_hud/mapButton", "zone_hud/anchorButton", "zone_hud/questButton"};
    const Rect moor = player.RectOf("zone_hud/anchorButton");
    // The post's foot on and about the button, so that its plate would come onto the button from each side.
    for (const Vector2 at : {moor.Center(), Vector2{moor.XMax(), moor.YMax()}, Vector2{moor.XMax() + 60, moor.y},
                             Vector2{moor.x, moor.YMax() + 40}}) {
        SCOPED_TRACE(std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
        waiting->viewObject()->SetPosition(GameUtils::GetPlaneTouchPos(at, camera));
        player.Wait(0.5);
        const Handle<ZoneGroupSpawnerHUD> countdown = Get<HUD_Service>().GetHUD<ZoneGroupSpawnerHUD>(waiting);
        ASSERT_TRUE(countdown);
        Look(("post_by_moor_" + std::to_string(int(at.x))).c_str());
        ASSERT_TRUE(Get<HUD_Service>().IsShown(waiting)) << "the countdown gave way rather than step out";
        const Rect plate = Widgets::OutlineOf(*countdown->Container).drawn;
        for (const char* button : buttons) {
            // Beside a button it would seem a part of it, so it keeps a margin too.
            EXPECT_FALSE(plate.Overlaps(player.RectOf(button).Expanded(20))) << button << "\n" << player.Tree();
        }
    }
}

TEST_F(SeaMapJourney, RivalsOnTheChartLeaveTheIslandsAndTheirNamesToBeRead) {
    // The whole sea open, every island visited and every stronghold found, so that each wears its name; and rivals
    // waiting on every point where they turn up.
    Config()->islandAutoEntranceTime = 1e6f;
    IZoneDataProvider& zones = Get<IGameDataProvider>().ZoneDataProvider();
    for (const ZoneAreaInfo& area : zones.GetZoneAreaInfoList(BrineSea)) {
        Progress()->pirateLevel = std::max(Progress()->pirateLevel, area.UnlockPirateLevel);
        Progress()->zoneAreasUnlocked[BrineSea].push_back(area.ZoneAreaId);
    }
    for (const ZoneIslandEntityInfo& island : zones.GetZoneIslandEntityInfoList(BrineSea)) {
        if (const Ref<StrongholdData> stronghold = Tables().GetStrongholdData(island.EntityId)) {
            PlayerData()->playedStrongholdDifficulties[stronghold->strongholdId] = {
                stronghold->strongholdBattleIds.front()};
        } else if (const Ref<LevelDetailsData> level = Tables().GetLevelDetailsFromZoneObjectId(island.EntityId)) {
            Progress()->visitedIslands.push_back(level->id);
        }
    }
    player.RunCommand("ui_enable_pvp_hud");
    Get<PvpService>().FetchOpponents({});
    player.WaitUntil("the rivals", [&] { return !Get<PvpService>().currentMatchmakingOpponents.empty(); });
    GoTo(BrineSea);
    // Each rival idles about the point where he turned up: on the chart he may stand anywhere that far from it.
    const auto points = Get<SceneSystem>().GetAllEntitiesWithObjectId("pvp_spawn_point");
    std::map<std::string, Vector3> pointOf;
    for (const Ref<GameEntity>& point : points) {
        pointOf[point->pVPSpawnPoint().opponentId] = point->position();
    }
    const float roam = Tables().GetAIConfigData("ai_rival_at_sea")->roamRadius;

    player.Tap("mapButton");
    player.WaitFor("zone_map_panel/closeButton");
    player.Wait(1);
    Look("chart_rivals");
    const Node& chart = Get<GUIService>().GetPanelView("zone_map_panel")->GetNode();
    const Vector2 chartSize = chart.FindDescendant("mapContent")->GetScript<RectTransform>()->Size();
    const Vector2 worldSize = zones.GetZoneWorldSize(BrineSea);
    std::vector<Rect> islands;
    const auto addIsland = [&](const Node& item) {
        if (item.ActiveInHierarchy()) {
            islands.push_back(Widgets::OutlineOf(item).drawn);
        }
    };
    for (const auto& item : chart.GetScriptsInChildren<ZoneMapIslandViewPresenter>()) {
        addIsland(item->GetNode());
        EXPECT_TRUE(item->islandNameText->GetNode().ActiveInHierarchy()) << "an island visited wears its name";
    }
    for (const auto& item : chart.GetScriptsInChildren<ZoneMapStrongholdViewPresenter>()) {
        addIsland(item->GetNode());
    }
    for (const auto& item : chart.GetScriptsInChildren<ZoneMapCampViewPresenter>()) {
        addIsland(item->GetNode());
    }
    ASSERT_GE(islands.size(), 10u) << "the Brine Sea's islands, strongholds and camp";

    int rivals = 0;
    for (const auto& rival : chart.GetScriptsInChildren<PvpZoneMapIconViewPresenter>()) {
        if (!rival->GetNode().ActiveInHierarchy() || !rival->runtimeProfileData) {
            continue;
        }
        ++rivals;
        RectTransform& box = *rival->GetNode().GetScript<RectTransform>();
        const float pixels = box.WorldRect().width / box.Size().x;
        const Vector2 point =
            ZoneMapViewPresenter::WorldToMapPosition(pointOf.at(rival->runtimeProfileData->id), chartSize, worldSize);
        const Vector2 shift = (point - box.AnchoredPosition()) * pixels;
        Rect reach = Widgets::OutlineOf(rival->GetNode()).drawn;
        reach.x += shift.x;
        reach.y += shift.y;
        reach = reach.Expanded(roam * chartSize.x / worldSize.x * pixels);
        for (const Rect& island : islands) {
            EXPECT_FALSE(reach.Overlaps(island)) << rival->runtimeProfileData->playerName
                                                 << " may stand over an island at " << island.x << "," << island.y;
        }
    }
    EXPECT_EQ(rivals, static_cast<int>(points.size())) << "a rival waits on every point";
}

TEST_F(SeaMapJourney, NotesOnTheChartStayInTheWindowClearOfItsButtonsAndGiveWayToOneAnother) {
    // The bosses' areas still to open, a tribe's convoy under way and rivals about; the first boss's note is open.
    Config()->islandAutoEntranceTime = 1e6f;
    IZoneDataProvider& zones = Get<IGameDataProvider>().ZoneDataProvider();
    Progress()->pirateLevel = 20;
    for (const std::string area : {"ZoneObjects_0", "ZoneObjects_1", "ZoneObjects_3"}) {
        Progress()->zoneAreasUnlocked[BrineSea].push_back(area);
    }
    ASSERT_EQ(zones.GetZoneAreaInfo(BrineSea, "ZoneObjects_2").LockState, ZoneAreaLockStateInfo::ReadyToUnlock);
    PlayerData()->tribesSpawnRemainingTime = 0;
    player.RunCommand("ui_enable_pvp_hud");
    Get<PvpService>().FetchOpponents({});
    player.WaitUntil("the rivals", [&] { return !Get<PvpService>().currentMatchmakingOpponents.empty(); });
    GoTo(BrineSea);
    player.WaitUntil("the ship", [&] { return static_cast<bool>(Ship()); });
    // The convoy puts out as the chart opens, and is charted the next time.
    player.Tap("mapButton");
    player.WaitUntil("a convoy", [&] { return !PlayerData()->activeTribes.empty(); });
    player.Tap("zone_map_panel/closeButton");
    player.Tap("mapButton");
    player.WaitFor("zone_map_panel/closeButton");

    auto& chart = *Get<GUIService>().GetPanelView<ZoneMapViewPresenter>("zone_map_panel");
    const auto shown = [](const auto& scripts) {
        std::vector<Handle<Node>> nodes;
        for (const auto& script : scripts) {
            if (script->GetNode().ActiveInHierarchy()) {
                nodes.emplace_back(&script->GetNode());
            }
        }
        return nodes;
    };
    const auto bosses = shown(chart.GetNode().GetScriptsInChildren<ZoneMapBossCloudViewPresenter>());
    const auto convoys = shown(chart.GetNode().GetScriptsInChildren<InvasionZoneMapIconViewPresenter>());
    const auto rivals = shown(chart.GetNode().GetScriptsInChildren<PvpZoneMapIconViewPresenter>());
    // The fleet's invasion is charted by the convoy, its name and time left under its banner.
    const Handle<Node> invasion =
        FactoryPool::GetPooled(Get<DataProviderSystem>().GetAssetPath("template_fleet_invasion_zone_map_icon"));
    invasion->SetParent(Handle<Node>(convoys.front()->Parent()), false);
    invasion->SetActive(true);
    invasion->GetScript<RectTransform>()->SetAnchoredPosition(
        convoys.front()->GetScript<RectTransform>()->AnchoredPosition() + Vector2{200, 0});
    ASSERT_FALSE(bosses.empty());
    ASSERT_EQ(convoys.size(), 1u);
    ASSERT_FALSE(rivals.empty());
    player.ScrollTo("scrollRect", bosses.front());
    player.Tap(Handle<Node>(bosses.front()->FindDescendant("showTooltipButton")));
    player.WaitFor("zone_map_panel/zoneBossActiveTooltip");

    const auto boxOf = [](const Node& node) { return node.GetScript<RectTransform>()->WorldRect(); };
    const Rect window = boxOf(chart.scrollRect->GetNode());
    const std::vector<Rect> buttons{boxOf(chart.sailButton->GetNode()), boxOf(chart.closeButton->GetNode()),
                                    boxOf(chart.interrogationButton->GetNode())};
    // The islands' names stand where they are; every note gives way to them and to the notes placed before it.
    const auto names = [&] {
        std::vector<Rect> found;
        for (const Node* name : chart.GetNode().Descendants()) {
            if (name->name == "islandNameText" && name->ActiveInHierarchy()) {
                found.push_back(Widgets::OutlineOf(*name).drawn);
            }
        }
        return found;
    };
    // Where the window reaches past the screen, a note keeps to the part of it that is seen.
    const Rect seen = window.Intersection(Rect::FromMinMax({}, Screen::Size()));
    std::printf("window %.0f,%.0f %.0fx%.0f seen %.0f,%.0f %.0fx%.0f\n", window.x, window.y, window.width,
                window.height, seen.x, seen.y, seen.width, seen.height);
    const auto notesRead = [&](const std::string& where) {
        int read = 0;
        std::vector<Rect> taken = names();
        // The signs that the notes stand by: no note lies over another's.
        std::vector<std::pair<const ChartNote*, Rect>> signs;
        for (const auto& note : chart.GetNode().GetScriptsInChildren<ChartNote>()) {
            const RectTransform& box = *note->GetNode().GetScript<RectTransform>();
            if (note->GetNode().ActiveInHierarchy() && box.ParentRect()) {
                signs.emplace_back(&*note, box.ParentRect()->WorldRect());
            }
        }
        for (const auto& note : chart.GetNode().GetScriptsInChildren<ChartNote>()) {
            RectTransform& box = *note->GetNode().GetScript<RectTransform>();
            if (!seen.Contains(box.ParentRect()->WorldRect().Center())) {
                continue;
            }
            ++read;
            const Rect drawn = box.WorldRect();
            for (const auto& [owner, sign] : signs) {
                EXPECT_TRUE(owner == &*note || !drawn.Expanded(-2).Overlaps(sign))
                    << note->GetNode().Path() << " lies over the sign of " << owner->GetNode().Path() << " " << where;
            }
            for (const Rect& other : taken) {
                EXPECT_FALSE(drawn.Expanded(-2).Overlaps(other))
                    << note->GetNode().Path() << " lies over another label " << where;
            }
            taken.push_back(drawn);
            EXPECT_TRUE(drawn.x >= seen.x && drawn.y >= seen.y && drawn.XMax() <= seen.XMax() &&
                        drawn.YMax() <= seen.YMax())
                << note->GetNode().Path() << " is cut by the window's or the screen's edge " << where;
            for (const Rect& button : buttons) {
                EXPECT_FALSE(drawn.Overlaps(button)) << note->GetNode().Path() << " lies under a button " << where;
            }
        }
        // The invasion's name and time are read whole while its banner is in view.
        if (seen.Contains(invasion->GetScript<RectTransform>()->WorldRect().Center())) {
            for (const char* words : {"invasionText", "timerText"}) {
                const Rect drawn = Widgets::OutlineOf(*invasion->FindDescendant(words)).drawn;
                EXPECT_TRUE(drawn.x >= seen.x && drawn.y >= seen.y && drawn.XMax() <= seen.XMax() &&
                            drawn.YMax() <= seen.YMax())
                    << "the invasion's " << words << " is cut by the screen's edge " << where;
                for (const Rect& button : buttons) {
                    EXPECT_FALSE(drawn.Overlaps(button))
                        << "the invasion's " << words << " lies under a button " << where;
                }
            }
        }
        return read;
    };
    player.Wait(1);
    EXPECT_GT(notesRead("as the chart opens"), 0);
    // Each sign is brought as far towards each corner of the window as the chart goes: under the Sail button, off the
    // right edge, under the top right buttons.
    for (const Handle<Node>& sign : {bosses.front(), convoys.front(), rivals.front(), invasion}) {
        for (const Vector2 to : {Vector2{Screen::Width() - 60.0f, 60}, Vector2{Screen::Width() - 20.0f, 540},
                                 Vector2{Screen::Width() - 60.0f, Screen::Height() - 60.0f}, Vector2{60, 60}}) {
            RectTransform& content = chart.scrollRect->Content();
            const Vector2 at = sign->GetScript<RectTransform>()->WorldRect().Center();
            content.SetAnchoredPosition(content.AnchoredPosition() + (to - at));
            player.Wait(1);
            const std::string where =
                "with " + sign->name + " brought to " + std::to_string(int(to.x)) + "," + std::to_string(int(to.y));
            EXPECT_GT(notesRead(where), 0) << where;
        }
    }
    // The invasion's banner laid where the chart cannot be scrolled to: by the Sail button, and at the right edge.
    RectTransform& banner = *invasion->GetScript<RectTransform>();
    const Rect sail = boxOf(chart.sailButton->GetNode());
    for (const Vector2 to : {Vector2{sail.Center().x, sail.YMax() + 60}, Vector2{Screen::Width() - 30.0f, 540}}) {
        const float pixels = banner.WorldRect().width / banner.Size().x;
        banner.SetAnchoredPosition(banner.AnchoredPosition() + (to - banner.WorldRect().Center()) * (1 / pixels));
        player.Wait(1);
        const std::string where =
            "with the invasion's banner at " + std::to_string(int(to.x)) + "," + std::to_string(int(to.y));
        EXPECT_GT(notesRead(where), 0) << where;
    }
}

/// The same sea on a squarer screen.
/// The chart opened on the first island: it bears the zone's name and fills the window, the ship lies beside the cay
/// rather than under it, and its Sail button puts to sea.
class SeaMapFromAnIslandJourney : public IslandTest {};

TEST_F(SeaMapFromAnIslandJourney, TheChartShowsTheShipAtTheCayAndItsSailButtonPutsToSea) {
    player.Tap("open_world_map");
    player.WaitFor("zone_map_panel/playerShipIcon");
    EXPECT_EQ(player.TextOf("zone_map_panel/title"), "The Shallows");
    const Rect window = player.RectOf("zone_map_panel/scrollRect");
    const Rect chart = player.RectOf("zone_map_panel/chartPage");
    EXPECT_GE(chart.width, window.width);
    EXPECT_GE(chart.height, window.height);
    const Rect ship = player.RectOf("zone_map_panel/playerShipIcon");
    const Rect cay = player.RectOf("zone_map_panel/islandNameText");
    EXPECT_GT(ship.Center().x, cay.Center().x + 40);

    player.Tap("zone_map_panel/sailButton");
    player.WaitUntil("the Shallows", [&] {
        return Get<GUIService>().CurrentStateId() == "zone_ui_state" && PlayerData()->currentLevelId == Shallows;
    });
}

TEST_F(SeaMapFromAnIslandJourney, AnIslandsNameOnTheChartTakesTheTapOfItsPicture) {
    // A player reads the name as the island: a tap on it opened nothing, for only the picture took a touch.
    Progress()->visitedIslands.push_back("camp_island_level");
    Progress()->pirateLevel = 4;
    struct Place {
        const char* zone;
        const char* name;
    };
    for (const Place place : {Place{Shallows, "Castaway Cay"}, Place{BrineSea, "Brinehold"}}) {
        SCOPED_TRACE(place.name);
        if (PlayerData()->currentZoneLevelId != place.zone) {
            GoTo(place.zone);
            player.WaitFor("mapButton");
        }
        player.Tap(PlayerData()->currentLevelId == place.zone ? "mapButton" : "open_world_map");
        player.WaitFor(Target::Text(place.name));
        player.Tap(Target::Text(place.name));
        player.WaitUntil("the island's details", [&] { return IsOpen("island_details_panel"); });
        player.Tap("island_details_panel/closeButton");
        player.WaitUntil("the chart alone", [&] { return !IsOpen("island_details_panel"); });
        player.Tap("zone_map_panel/closeButton");
        player.WaitUntilGone("zone_map_panel/closeButton");
    }
}

/// A game installed on a screen of this size.
PlayerOptions OnAScreenOf(int width, int height) {
    PlayerOptions options;
    options.installation.screen = {width, height};
    return options;
}

class SeaMapJourneyOnFourByThree : public IslandTest {
protected:
    SeaMapJourneyOnFourByThree() : IslandTest(OnAScreenOf(1440, 1080)) {}
};

TEST_F(SeaMapJourneyOnFourByThree, TheHudAndTheChartFitTheScreen) {
    Config()->islandAutoEntranceTime = 1e6f;
    GoTo(Shallows);
    player.WaitFor("mapButton");
    player.WaitFor("island_hud/visitButton");
    if (const char* folder = std::getenv("SEAMAP_SHOTS")) {
        player.Shot(std::string(folder) + "/sea_4x3.png");
    }
    player.Tap("mapButton");
    player.WaitFor("zone_map_panel/closeButton");
    player.WaitFor("zone_map_panel/playerShip");
    if (const char* folder = std::getenv("SEAMAP_SHOTS")) {
        player.Shot(std::string(folder) + "/chart_4x3.png");
    }
    player.Tap("zone_map_panel/sailButton");
    player.WaitUntil("the sea again", [&] { return Get<GUIService>().CurrentStateId() == "zone_ui_state"; });
}

class SeaMapJourneyOnASmallWindow : public IslandTest {
protected:
    SeaMapJourneyOnASmallWindow() : IslandTest(OnAScreenOf(1280, 720)) {}
};

TEST_F(SeaMapJourneyOnASmallWindow, TheFortsButtonGoesUnderAndOverNoneOfTheHudsButtonsAsTheCameraSailsPast) {
    OpenTheBrineSeasFirstArea();
    player.Tap("zone_map_panel/closeButton");
    player.WaitUntil("the sea again", [&] { return Get<GUIService>().CurrentStateId() == "zone_ui_state"; });
    const Ref<GameEntity> fort = Get<SceneSystem>().GetEntityWithObjectId("zone_stronghold_type_pierce");
    const Ref<GameEntity> ship = Get<SceneSystem>().GetPlayerShip();
    ASSERT_TRUE(fort && ship);
    // The fort's button hangs over the fort and goes with it as the camera follows the ship; wherever it comes, it
    // stands clear of the screen's own buttons and counters.
    int nearAButton = 0;
    std::vector<std::string> overlaps;
    Lifetime watching;
    Slot<FrameLoop>().On(FramePhase::EndOfFrame, watching, [&] {
        if (!Get<HUD_Service>().IsShown(fort) || !player.Sees("stronghold_hud/visitButton")) {
            return;
        }
        const Rect button = player.RectOf("stronghold_hud/visitButton");
        for (const Rect hud : Widgets::TouchStoppers(*Get<GUIService>().HudLayer)) {
            if (hud.Overlaps(button)) {
                overlaps.push_back(Format("{0},{1} {2}x{3} over {4},{5} {6}x{7}", button.x, button.y, button.width,
                                          button.height, hud.x, hud.y, hud.width, hud.height));
            } else if (hud.Expanded(60).Overlaps(button)) {
                ++nearAButton;
            }
        }
    });
    // The ship sails past the fort on several courses, which carry it under the bars at the top, the column of
    // buttons at the left and the buttons at the foot.
    for (float across = -9; across <= 9; across += 3) {
        for (float along = 0; along <= 9; along += 0.5f) {
            ship->SetPosition(fort->position() + Vector3{along, 0, across});
            player.Wait(0.1);
        }
    }
    watching.End();
    EXPECT_GT(nearAButton, 0) << "the fort never came near a button";
    EXPECT_TRUE(overlaps.empty()) << Strings::Join("\n", overlaps);
}

}  // namespace
}  // namespace brinehold
