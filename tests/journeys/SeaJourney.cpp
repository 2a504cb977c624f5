#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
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
        // These sail close by the islands without landing: lingering beside one would land the ship.
        Config()->islandAutoEntranceTime = 1e6f;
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

// The minimap's arrow for the ship pointed a quarter-turn away from the way that her bow pointed.
TEST_F(SeaJourney, TheMinimapsArrowPointsWhereTheShipHeads) {
    for (const Vector2 push : {Vector2{300, 0}, Vector2{0, 300}, Vector2{-300, 0}}) {
        Steer(push, 4);
        player.Wait(0.5);
        // The bow lies along the ship's -x; the arrow is drawn pointing to the right of its own picture.
        const Vector3 bow = Ship()->viewObject()->Rotation() * Vector3{-1, 0, 0};
        const Handle<Node> icon = Scene::Find("minimap_player");
        ASSERT_TRUE(icon);
        const Handle<Node> arrow = icon->Children().empty() ? icon : icon->Children().front();
        const Vector3 points = arrow->Rotation() * Vector3{1, 0, 0};
        const float heading = std::atan2(bow.z, bow.x);
        const float drawn = std::atan2(points.y, points.x);
        const float off = std::remainder(heading - drawn, 2 * 3.14159265f);
        EXPECT_LT(std::abs(off), 0.35f) << "pushed " << push.x << "," << push.y << ": off by " << off << " radians";
    }
}

// The arrow on the "Your ship" plate pointed east, whichever way her bow pointed, until the stick was first pushed: a
// ship just put to sea has been asked for no heading yet.
TEST_F(SeaJourney, TheArrowOnTheShipsPlatePointsWhereHerBowPointsBeforeAndAfterSteering) {
    const auto off = [&] {
        const Vector3 bow = Ship()->viewObject()->Rotation() * Vector3{-1, 0, 0};
        const Handle<HUD_Object> plate = Get<HUD_Service>().GetHUD(Ship());
        const Handle<Node> arrow = plate ? plate->GetNode().FindDescendant("directionContainer") : Handle<Node>();
        EXPECT_TRUE(arrow && arrow->ActiveInHierarchy());
        if (!arrow) {
            return 0.0f;
        }
        // The arrow's picture points to its right.
        const Vector3 points = arrow->Rotation() * Vector3{1, 0, 0};
        return std::remainder(std::atan2(bow.z, bow.x) - std::atan2(points.y, points.x), 2 * 3.14159265f);
    };
    // She comes back from a stronghold's stage facing the way she sailed out of it, here south.
    const Handle<Node> hull = Ship()->viewObject();
    hull->SetRotation(Quaternion::AngleAxis(-90, Vector3{0, 1, 0}) * hull->Rotation());
    player.Wait(0.5);
    EXPECT_LT(std::abs(off()), 0.35f) << "put to sea: off by " << off() << " radians";
    for (const Vector2 push : {Vector2{300, 0}, Vector2{0, 300}}) {
        Steer(push, 4);
        player.Wait(0.5);
        EXPECT_LT(std::abs(off()), 0.35f) << "pushed " << push.x << "," << push.y << ": off by " << off() << " radians";
    }
}

TEST_F(SeaJourney, TheSeaIsTheSameAfterARestartAndASunkShipSailsOnWhereItSank) {
    Steer({300, 0}, 3);
    player.Restart();
    Config()->islandAutoEntranceTime = 1e6f;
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

// A raider back off its post takes the ship on; the chart, the list and the mooring wait, and their refusal said only
// that this was no time to read charts, not what to do about it.
TEST_F(SeaJourney, UnderAttackTheChartTheTasksAndTheMooringSayWhatToDoFirst) {
    const Ref<GameEntity> raider = Get<EntityFactory>().CreateZoneObject("zone_enemy_bully", Shallows, "",
                                                                         Ship()->position() + Vector3{0, 0, 5}, true);
    raider->aIFighter().spawnPos = raider->position();
    player.WaitUntil("the raider's attack", [&] { return Get<SceneSystem>().IsPlayerShipUnderAttack(); });
    for (const char* button : {"zone_hud/mapButton", "zone_hud/questButton", "zone_hud/anchorButton"}) {
        player.Tap(button);
        player.WaitFor("information_panel");
        const std::string words = player.TextOf("information_panel");
        EXPECT_THAT(words, testing::HasSubstr("under attack")) << button;
        EXPECT_THAT(words, testing::HasSubstr("Sink the raiders or sail clear of their guns")) << button;
        player.Tap("information_panel/okButton");
        player.WaitUntilGone("information_panel");
        EXPECT_FALSE(player.Sees("zone_map_panel") || player.Sees("quest_panel")) << button;
        EXPECT_TRUE(Ship() && Ship()->IsAfloat()) << button;
    }
}

TEST_F(SeaJourney, TheShipsGunSinksARaiderWhoseCrateFloatsOn) {
    Get<EntityFactory>().AttachEquipments(Ship(), {{"weapon_1_rarity_0_tutorial", 0}}, 1, 1, true);
    // Up the screen is up the map: the bow comes round and the ship sails out that way.
    Steer({0, 300}, 2);
    EXPECT_LT(Vector3::Angle(-Ship()->viewObject()->Right(), Vector3::Forward), 10);
    EXPECT_FALSE(Ship()->zoneObjectStats().Accelerate);

    const std::size_t crates = Get<SceneSystem>().GetAllEntitiesWithObjectId("zone_crate").size();
    const Ref<GameEntity> raider = Get<EntityFactory>().CreateZoneObject("zone_enemy_raider_1", Shallows, "",
                                                                         Ship()->position() + Vector3{0, 0, 5}, true);
    // Its home waters, as the zone's loader gives them.
    raider->aIFighter().spawnPos = raider->position();
    // Nobody aims: the guns of both ships fire by themselves at whatever foe comes into reach.
    player.WaitUntil("the raider sinks", [&] { return raider->isDestroyZoneEntity() || !raider->isEnabled(); });
    EXPECT_GT(Ship()->zoneObjectStats().Hp, 0);
    EXPECT_EQ(Get<RuntimeShipDataService>().GetRuntimeShipData()->CurrentHp, Ship()->zoneObjectStats().Hp);
    player.WaitUntil("its crate",
                     [&] { return Get<SceneSystem>().GetAllEntitiesWithObjectId("zone_crate").size() > crates; });
}

}  // namespace
}  // namespace brinehold
