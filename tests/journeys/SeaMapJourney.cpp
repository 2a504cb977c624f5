#include <cmath>
#include <cstdlib>

#include "data/records/save/RuntimePlayerData.h"
#include "entities/GameEntity.h"
#include "island/grid/SceneSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

constexpr char Shallows[] = "zone_level_0_rev";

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

TEST_F(SeaMapJourney, SailingAlongsideAnIslandLandsOnIt) {
    // Out from the cay's port, then back at it: the ring fills while the cay lies off the bow, and the ship lands.
    Steer({0, 300}, 2);
    Steer({0, -300}, 1);
    player.WaitUntil("the landing", [&] { return PlayerData()->currentLevelId == "island_level_0"; });
    Look("landed");
}

}  // namespace
}  // namespace brinehold
