#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"
#include "sea_ui/map/ZoneMapIslandViewPresenter.h"
#include "sea_ui/markers/IslandHUD.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

constexpr char BrineSea[] = "zone_level_1_rev";

float FlatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

/// A tribe's convoy takes an island of the Brine Sea, and the castaway sails out and wins it back.
class SeaJourneyRetake : public IslandTest {
protected:
    Ref<GameEntity> Ship() { return Get<SceneSystem>().GetPlayerShip(); }

    void SailOut() {
        // Lingering by an island would land the ship before the test taps its marker.
        Config()->islandAutoEntranceTime = 1e6F;
        GoTo(BrineSea);
        player.WaitUntil("the ship", [&] { return static_cast<bool>(Ship()); });
    }

    /// Holds the thumb at the middle of the screen and pushes it the given way, in screen pixels.
    void Steer(Vector2 push, double seconds) {
        const Vector2 middle{Screen::Width() / 2.0F, Screen::Height() / 2.0F};
        player.Drag(middle, Vector2{middle.x + push.x, middle.y + push.y}, seconds);
    }

    /// The island's marker at sea.
    Handle<Node> Marker(const Ref<GameEntity>& island) {
        const Handle<IslandHUD> hud = Get<HUD_Service>().GetHUD<IslandHUD>(island);
        return hud ? Handle<Node>(&hud->GetNode()) : Handle<Node>();
    }

    /// The island's place on the open chart.
    Handle<ZoneMapIslandViewPresenter> Charted(const std::string& zoneObjectId) {
        const auto chart = Get<GUIService>().GetPanelView("zone_map_panel");
        for (const auto& island : chart->GetNode().GetScriptsInChildren<ZoneMapIslandViewPresenter>()) {
            if (island->IslandObjectId() == zoneObjectId) {
                return island;
            }
        }
        return {};
    }
};

TEST_F(SeaJourneyRetake, AnInvadedIslandIsShownAtSeaAndOnTheChartWonBackByItsFortAndStaysFree) {
    // Old enough, with the tribes' waters open.
    Progress()->pirateLevel = 20;
    Progress()->zoneAreasUnlocked[BrineSea].push_back(Config()->tribesZoneAreaUnlock);
    PlayerData()->tribesSpawnRemainingTime = 0;
    SailOut();

    // Opening the chart lets a convoy put out, and it sails for its island while the game is shut.
    player.Tap("mapButton");
    player.WaitFor("zone_map_panel/closeButton");
    Ref<GameEntity> convoy;
    player.WaitUntil("a convoy", [&] {
        for (const Ref<GameEntity>& found :
             Contexts::sharedInstance().game.GetEntities(GameMatcher::AllOf(GameMatcher::ZoneTribe))) {
            convoy = found;
        }
        return static_cast<bool>(convoy);
    });
    const ZoneTribeComponent voyage = convoy->zoneTribe();
    const std::string islandObjectId = voyage.destinationIslandZoneId;
    const std::string levelId = Get<DataProviderSystem>().GetLevelDetailsFromZoneObjectId(islandObjectId)->id;
    EXPECT_EQ(PlayerData()->activeTribes, std::vector<std::string>{voyage.tribeId});
    EXPECT_FALSE(PlayerData()->tribesInvadedIslands.contains(levelId));
    // Charted again, the convoy sails among the convoys with an arrow from its island back to it.
    player.Tap("zone_map_panel/closeButton");
    player.Tap("mapButton");
    player.WaitFor("zone_map_panel/closeButton");
    const Node& chart = Get<GUIService>().GetPanelView("zone_map_panel")->GetNode();
    const auto shownIn = [&](const char* container) {
        const auto children = chart.FindDescendant(container)->Children();
        return std::ranges::count_if(children, [](const Handle<Node>& child) { return child->ActiveSelf(); });
    };
    EXPECT_EQ(shownIn("invasionConvoysContainer"), 1);
    EXPECT_EQ(shownIn("invasionArrowsContainer"), 1);
    player.Tap("zone_map_panel/closeButton");

    // Ashore after the restart, the chart brings the zone up to date: the convoy has landed and the island is the
    // tribe's fort.
    player.Restart(TimeSpan::FromSeconds(voyage.totalTime + 60));
    Config()->islandAutoEntranceTime = 1e6F;
    player.Tap("open_world_map");
    player.WaitFor("zone_map_panel/closeButton");
    ASSERT_TRUE(PlayerData()->tribesInvadedIslands.contains(levelId));
    EXPECT_EQ(PlayerData()->tribesInvadedIslands.at(levelId).first, voyage.tribeId);
    EXPECT_TRUE(PlayerData()->activeTribes.empty());
    const auto charted = Charted(islandObjectId);
    ASSERT_TRUE(charted);
    EXPECT_TRUE(player.Sees(Handle<Node>(charted->enemyFortState.Get())));
    player.Tap("zone_map_panel/closeButton");

    GoTo(BrineSea);
    player.WaitUntil("the ship", [&] { return static_cast<bool>(Ship()); });
    const Ref<GameEntity> island = Get<SceneSystem>().GetEntityWithObjectId(islandObjectId);
    ASSERT_TRUE(island);

    // Brought within sight of it, the ship sails the rest of the way by the joystick.
    const Vector3 from = island->position();
    Vector3 away = Ship()->position() - from;
    away.y = 0;
    Ship()->SetPosition(from + away.Normalized() * 16);
    const float reach = Config()->minDistanceShipIsland;
    for (int leg = 0; leg < 12 && FlatDistance(Ship()->position(), from) > reach - 1; ++leg) {
        const Vector3 ahead = from - Ship()->position();
        const float length = std::hypot(ahead.x, ahead.z);
        Steer({300 * ahead.x / length, 300 * ahead.z / length}, 0.5);
    }
    ASSERT_LT(FlatDistance(Ship()->position(), from), reach);

    // Its marker at sea shows the fort, and a tap opens the tribe's gate.
    const Handle<Node> marker = Marker(island);
    ASSERT_TRUE(marker);
    EXPECT_TRUE(player.Sees(marker->FindDescendant("enemyFortState")));
    player.Tap(marker->FindDescendant("visitButton"));
    player.WaitFor("skirmish_enter_panel/attackButton");
    player.Tap("skirmish_enter_panel/attackButton");
    player.WaitUntil("the fort battle", [&] { return IsOpen("skirmish_hud") && Ship(); });
    Ship()->zoneObjectStats().Hp = 1e6F;
    SinkEveryFoe();
    TakeTheSpoils();

    // The ship lands on the freed island.
    player.WaitUntil("the freed island", [&] { return PlayerData()->currentLevelId == levelId; });
    EXPECT_FALSE(PlayerData()->tribesInvadedIslands.contains(levelId));

    player.Restart();
    EXPECT_FALSE(PlayerData()->tribesInvadedIslands.contains(levelId));
    Config()->islandAutoEntranceTime = 1e6F;
    GoTo(BrineSea);
    Ref<GameEntity> again;
    player.WaitUntil("its marker", [&] {
        again = Get<SceneSystem>().GetEntityWithObjectId(islandObjectId);
        return Ship() && again && Marker(again);
    });
    EXPECT_FALSE(player.Sees(Marker(again)->FindDescendant("enemyFortState")));
}

}  // namespace
}  // namespace brinehold
