/*
 * Checks where the player's ship appears when a zone opens, how its place is saved while it sails
 * and what happens once it sinks. The constructor prepares three distinct places, the saved one,
 * the previous one and the port, so the position of a new ship tells which was used. Spawn can be
 * repeated within a test because it first removes the old ship and resets the spawner. Sinkings
 * reach the respawn system through the destruction event, and it keeps the death count in the
 * save.
 */
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/AllTables.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/components/AllComponents.h"
#include "sea/loading/PlayerShipRespawnSystem.h"
#include "sea/loading/PlayerShipSpawnerSystem.h"
#include "support/FactoryTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/player_ship_respawn_panel.h"

namespace brinehold {
namespace {

constexpr char Zone[] = "zone_level_0_rev";

/// The first zone, with a harbour island whose port faces east.
class PlayerShipSpawnerTest : public FactoryTest {
protected:
    PlayerShipSpawnerTest() {
        // The port's place and its turn of 90 degrees are what the cases below expect of a ship
        // that leaves the harbour.
        AddTemplate("harbour", R"(<node script="ViewSceneComponent"><trMap id="PortPivot" pivot="@port"/>
            <node name="port" position="12 0 -8" rotation="0 90 0"/></node>)");
        AddRows<ZoneObjectsDataRoot>("zone_objects_data", R"([{"objectId": "harbour", "template": "harbour"}])");
        AddRows<LevelDetailsDataRoot>("level_details_data", R"([
            {"id": "harbour_level", "isIsland": true, "zoneObjectId": "harbour"},
            {"id": "brawl_map", "isSkirmish": true}])");
        save->currentLevelId = Zone;
        save->currentZoneLevelId = Zone;
        save->previousIslandLevelId = "harbour_level";
        // The island has to stand in the zone before a ship can start from its port.
        factory.CreateZoneObject("harbour", Zone, "", {}, true);
        shipData->CurrentPosition = FloatVector3(4, 0, -6);
        shipData->CurrentRotation = 30;
        shipData->PreviousPosition = {20, 0, -20};
        shipData->PreviousRotation = {0, 150, 0};
        shipData->CurrentHp = 40;
    }

    Ref<GameEntity> Spawn(bool forceSpawnInZone = false) {
        // There is no ship on the first call. Later calls must remove the old one, or it would
        // stay in the zone beside the new one.
        if (const Ref<GameEntity> old = spawner.PlayerShip()) {
            old->Destroy();
        }
        spawner.TearDown();
        spawner.SpawnPlayer3DShip(forceSpawnInZone);
        return spawner.PlayerShip();
    }

    PlayerShipSpawnerSystem& spawner = Get<PlayerShipSpawnerSystem>();
    // Members are initialised before the constructor body runs, so the body can already write
    // through this reference.
    const Ref<RuntimeShipData> shipData = Get<RuntimeShipDataService>().GetRuntimeShipData();
};

TEST_F(PlayerShipSpawnerTest, TheShipPutsToSeaWhereItsWayInSays) {
    struct Case {
        const char* previousLevel;
        const char* skirmish;
        Vector3 position;
        float rotation;
    };
    // From a ship level the saved place counts, from the island its port, and from the finished
    // skirmish the place before it. The debug skirmish starts from the port instead.
    const Case cases[] = {{"ship_level_0", "", {4, 0, -6}, 30},
                          {"harbour_level", "", {12, 0, -8}, 90},
                          {"brawl_map", "brawl", {20, 0, -20}, 150},
                          {"brawl_map", "brawl_debug", {12, 0, -8}, 90}};
    for (const Case& test : cases) {
        save->previousLevelId = test.previousLevel;
        save->currentSkirmishLevelId = test.skirmish;
        // Leaving from the port overwrites the saved place, so it is put back before each case.
        shipData->CurrentPosition = FloatVector3(4, 0, -6);
        shipData->CurrentRotation = 30;
        const Ref<GameEntity> ship = Spawn();
        EXPECT_NEAR(ship->position().x, test.position.x, 1e-3) << test.previousLevel << test.skirmish;
        EXPECT_NEAR(ship->position().z, test.position.z, 1e-3) << test.previousLevel << test.skirmish;
        EXPECT_NEAR(ship->localEulerAngles().y, test.rotation, 1e-3) << test.previousLevel << test.skirmish;
    }
    // Coming from the island, the port became the ship's saved place at once.
    EXPECT_NEAR(shipData->CurrentPosition->x, 12, 1e-3);
}

TEST_F(PlayerShipSpawnerTest, TheShipKeepsItsHitPointsAndItsPlaceIsSavedWhileItSails) {
    save->previousLevelId = "ship_level_0";
    const Ref<GameEntity> ship = Spawn();
    // Spawning must not heal: the 40 saved hit points stay, while the maximum comes from the
    // boosted ship.
    EXPECT_EQ(ship->zoneObjectStats().Hp, 40);
    EXPECT_EQ(ship->zoneObjectStats().MaxHp, Get<RuntimeShipDataService>().GetShipMaxBoostedHp());

    ship->SetPosition({7, 0, -9});
    spawner.Execute();
    EXPECT_EQ(Vector3(*shipData->CurrentPosition), Vector3(7, 0, -9));

    // A sinking ship is let go, so its last position is not written over the saved one, and 7, 0,
    // -9 remains.
    ship->SetIsDestroyZoneEntity(true);
    ship->SetPosition({1, 0, -1});
    spawner.Execute();
    spawner.Execute();
    EXPECT_FALSE(spawner.PlayerShip());
    EXPECT_EQ(Vector3(*shipData->CurrentPosition), Vector3(7, 0, -9));
}

TEST_F(PlayerShipSpawnerTest, OnlyASinkingInAnOpenZoneOffersTheRespawnAndIsCountedUntilTheZoneIsLeft) {
    PlayerShipRespawnSystem& respawn = Get<PlayerShipRespawnSystem>();
    respawn.Initialize();
    save->previousLevelId = "ship_level_0";
    // The flag and the event are set off by hand, so no destruction system has to run.
    const auto sink = [&] {
        const Ref<GameEntity> ship = Spawn();
        ship->SetIsDestroyZoneEntity(true);
        EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION, ship);
    };

    // In a skirmish a sinking neither counts as a death nor offers a respawn.
    save->currentLevelId = "brawl_map";
    sink();
    EXPECT_EQ(save->deathCounter, 0);
    EXPECT_FALSE(Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_PLAYER_SHIP_RESPAWN));

    save->currentLevelId = Zone;
    sink();
    sink();
    EXPECT_EQ(save->deathCounter, 2);
    EXPECT_TRUE(Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_PLAYER_SHIP_RESPAWN));

    // The count belongs to one stay in the zone, and the teardown on leaving clears it.
    respawn.TearDown();
    EXPECT_EQ(save->deathCounter, 0);
}

TEST_F(PlayerShipSpawnerTest, AShipLevelThatTheTablesDoNotKnowIsReportedAndNoShipSails) {
    save->currentShipLevelId = "sunk_long_ago";
    EXPECT_FALSE(Spawn());
    // Take gives the number of matching reports, so the missing row must be reported exactly once.
    EXPECT_EQ(reports.Take("Missing table row: There is no ship level \"sunk_long_ago\"."), 1);
}

}  // namespace
}  // namespace brinehold
