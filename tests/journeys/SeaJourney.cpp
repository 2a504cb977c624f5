#include <cmath>

#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "platform/render/Screen.h"
#include "sea/loading/PlayerShipSpawnerSystem.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

constexpr char Shallows[] = "zone_level_0_rev";

float FlatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

/// The castaway puts to sea from Castaway Cay and sails the Shallows with the joystick.
class SeaJourney : public IslandTest {
protected:
    SeaJourney() {
        GoTo(Shallows);
        player.WaitUntil("the ship", [&] { return static_cast<bool>(Ship()); });
    }

    Ref<GameEntity> Ship() { return Get<SceneSystem>().GetPlayerShip(); }
    Ref<GameEntity> Island(const std::string& zoneObjectId) {
        return Get<SceneSystem>().GetEntityWithObjectId(zoneObjectId);
    }

    /// Holds the thumb at the middle of the screen and pushes it the given way, in screen pixels.
    void Steer(Vector2 push, double seconds) {
        const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
        player.Drag(middle, Vector2{middle.x + push.x, middle.y + push.y}, seconds);
    }
};

TEST_F(SeaJourney, TheShipLeavesFromTheCaysPortSailsAndIsStoppedByLand) {
    const Ref<GameEntity> cay = Island("island_0");
    ASSERT_TRUE(cay);
    ASSERT_TRUE(Island("island_tut_rev_3"));
    EXPECT_FALSE(Get<SceneSystem>().GetAllEntitiesWithObjectId("zone_crate").empty());
    const Vector3 port = cay->GetPivot("PortPivot")->Position();
    EXPECT_LT(FlatDistance(Ship()->position(), port), 0.5f);

    // Away from the cay, then hard at it: the ship runs aground on its shore and gets no further.
    Steer({0, 300}, 3);
    const Vector3 away = Ship()->position();
    EXPECT_GT(FlatDistance(away, port), 2);
    Steer({0, -300}, 8);
    EXPECT_GT(FlatDistance(Ship()->position(), cay->position()), 1.8f);
}

TEST_F(SeaJourney, TheSeaIsTheSameAfterARestartAndASunkShipSailsOnWhereItSank) {
    Steer({300, 0}, 3);
    player.Restart();
    // The game opens on the island; the ship puts out to the zone it last sailed.
    EXPECT_EQ(PlayerData()->currentZoneLevelId, Shallows);
    GoTo(PlayerData()->currentZoneLevelId);
    player.WaitUntil("the ship after the restart", [&] { return static_cast<bool>(Ship()); });
    EXPECT_TRUE(Island("island_tut_rev_3"));

    Steer({-300, 200}, 2);
    const Vector3 sunk = Ship()->position();
    Ship()->zoneObjectStats().Hp = 0;
    player.WaitUntil("the wreck screen", [&] { return Get<GUIService>().IsPanelOpen("player_ship_respawn_panel"); });
    EXPECT_EQ(PlayerData()->deathCounter, 1);
    // What the screen's keep-fighting button does.
    Get<PlayerShipSpawnerSystem>().SpawnPlayer3DShip(true);
    player.WaitUntil("the ship afloat again", [&] { return Ship() && !Ship()->isDestroyZoneEntity(); });
    EXPECT_LT(FlatDistance(Ship()->position(), sunk), 2);
}

}  // namespace
}  // namespace brinehold
