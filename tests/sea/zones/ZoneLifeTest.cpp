// The small systems that make a zone feel alive: smoke, music, fishing, the hold, bosses and the camera.

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/utilities/GameUtils.h"
#include "data/records/AllTables.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AIComponents.h"
#include "entities/components/AllComponents.h"
#include "platform/scene/Node.h"
#include "sea/presentation/ShipCameraSystem.h"
#include "sea/presentation/ZoneAmbientAudioSystem.h"
#include "sea/presentation/ZoneObjectStateVFXSystem.h"
#include "sea/zones/FishingSystem.h"
#include "sea/zones/PlayerShipAutoCollectSystem.h"
#include "sea/zones/ZoneBossSystem.h"
#include "support/EventRecorder.h"
#include "support/sea/ZoneTest.h"

namespace brinehold {
namespace {

// Adds to the zone fixture one kind of object for each system tested here. The tests call Execute
// themselves in place of the game's frames, so each can check what a single step changed.
class ZoneLifeTest : public ZoneTest {
protected:
    ZoneLifeTest() {
        // The kraken starts with the raider's stats, so a later difference between them can come
        // only from its discovery. The wreck differs from the shoal in having no command for its
        // destruction.
        AddRows<ZoneObjectsDataRoot>("zone_objects_data", R"([
            {"objectId": "raider", "template": "hull", "statsId": "raider"},
            {"objectId": "kraken", "typeId": "zone_boss", "template": "hull", "statsId": "raider"},
            {"objectId": "shoal", "template": "buoy", "onDestroyCommand": "net"},
            {"objectId": "wreck", "template": "buoy"},
            {"objectId": "flotsam", "template": "buoy", "onShipCollectCommand": "haul"}])");
        AddRows<ZoneObjectStatsDataRoot>("zone_objects_stats_data", R"([
            {"statsId": "raider", "hp": 50, "hpCap": 50, "movementType": "AiFighter", "groupId": ["raiders"]},
            {"statsId": "awake", "hp": 500, "hpCap": 500, "movementType": "AiFighter", "groupId": ["raiders"]}])");
        // The boss ties the kraken to the "awake" stats, which raise its maximum from 50 to 500.
        AddRows<ZoneBossesDataRoot>("zone_bosses_data",
                                    R"([{"id": "inky", "zoneObjectId": "kraken", "postDiscoverStatId": "awake"}])");
        AddRows<ZoneMapDataRoot>("zone_map_unlock",
                                 R"([{"zoneLevelId": "zone_level_0_rev", "layerId": "deep", "zoneBossId": "inky"}])");
        AddRows<CommandDataRoot>("command_data", R"([{"id": "net", "type": "EMPTY"},
            {"id": "haul", "type": "EMPTY", "destroyTrigger": true}])");
    }
};

// Two fifths of the raider's 50 hit points is 20, and the limit itself does not smoke: 19 does, 20
// does not.
TEST_F(ZoneLifeTest, DamagedShipsSmokeBelowTwoFifthsAndSunkOnesStop) {
    ZoneObjectStateVFXSystem smoke;
    const Ref<GameEntity> raider = Make("raider", {9, 0, 9});
    // The order matters, as one ship lives through all the cases: its smoke starts, stops, stays
    // off, starts again and stops on sinking. Zero is below the limit too, yet a sunk ship must
    // not smoke.
    const std::pair<float, bool> cases[] = {{19, true}, {20, false}, {35, false}, {5, true}, {0, false}};
    for (const auto& [hp, smoking] : cases) {
        raider->zoneObjectStats().Hp = hp;
        smoke.Execute();
        EXPECT_EQ(raider->zoneObjectStateVFX().smokeVFX->ActiveSelf(), smoking) << hp;
    }
}

TEST_F(ZoneLifeTest, TheFightMusicPlaysFromTheFirstAttackAndTheZonesReturnsWhenItEnds) {
    ZoneAmbientAudioSystem& ambience = Get<ZoneAmbientAudioSystem>();
    const Ref<GameEntity> raider = Make("raider", {9, 0, 9});
    ambience.Execute();
    // A raider nearby is not enough; it must have a target.
    EXPECT_FALSE(ambience.IsUnderAttack());

    // The system takes the fight from the target the raider's AI holds, so setting and clearing
    // that field is all it needs to begin and end one.
    GameUtils::GetAiShipComponent(raider)->fightTarget = ship;
    ambience.Execute();
    EXPECT_TRUE(ambience.IsUnderAttack());

    GameUtils::GetAiShipComponent(raider)->fightTarget = nullptr;
    ambience.Execute();
    EXPECT_FALSE(ambience.IsUnderAttack());
}

TEST_F(ZoneLifeTest, TheShipCatchesOneSpotAFrameAndOnlyACommandedOneCounts) {
    FishingSystem& fishing = Get<FishingSystem>();
    fishing.Initialize();
    // One recorder listens for both events, so the count at the end covers the shoal and the wreck
    // together.
    EventRecorder<Variant> caught{"event_CatchFish", "event_VisitSunkenShip"};
    const Ref<GameEntity> shoal = Make("shoal", {1, 0, 0});
    shoal->SetIsFish(true);
    const Ref<GameEntity> wreck = Make("wreck", {0, 0, 1});
    wreck->SetIsShipwreck(true);
    // Without a command the wreck can still be caught, but it sends no event.
    wreck->RemoveCommand();
    const Ref<GameEntity> far = Make("shoal", {40, 0, 0});
    far->SetIsFish(true);

    // Both spots lie at distance 1, yet two frames finish only the shoal. The wreck has to wait
    // for the third.
    fishing.Execute();
    fishing.Execute();
    EXPECT_FALSE(shoal->hasObjectData());
    EXPECT_TRUE(wreck->hasObjectData());
    fishing.Execute();

    EXPECT_FALSE(wreck->hasObjectData());
    EXPECT_TRUE(far->hasObjectData());
    // Two spots were caught, but only the shoal had a command to count.
    EXPECT_EQ(caught.values.size(), 1u);
    fishing.TearDown();
}

TEST_F(ZoneLifeTest, FlotsamComesAboardAfterTheDelayWhileTheHoldHasRoom) {
    PlayerShipAutoCollectSystem& hold = Get<PlayerShipAutoCollectSystem>();
    hold.Initialize();
    const Ref<RuntimeShipData> shipData = Get<RuntimeShipDataService>().GetRuntimeShipData();
    // A full hold must not even start the wait, though two pieces float within reach.
    shipData->AvailableCellsCount = 0;
    const Ref<GameEntity> first = Make("flotsam", {1, 0, 0});
    const Ref<GameEntity> second = Make("flotsam", {0, 0, 1});
    const Ref<GameEntity> far = Make("flotsam", {30, 0, 0});
    hold.Execute();
    EXPECT_FALSE(hold.IsCountingDown());

    // The first in reach starts the wait; what the same look finds after it comes aboard at once.
    shipData->AvailableCellsCount = 5;
    hold.Execute();
    EXPECT_TRUE(hold.IsCountingDown());
    EXPECT_TRUE(first->hasObjectData());
    EXPECT_FALSE(second->hasObjectData());

    // Stops as soon as the first piece is aboard. The cap of 100 waits of 0.05, 5 in all, lets a
    // piece that never comes fail the check below instead of hanging the test.
    for (int frame = 0; frame < 100 && first->hasObjectData(); ++frame) {
        player.Wait(0.05);
        hold.Execute();
    }
    EXPECT_FALSE(first->hasObjectData());
    EXPECT_TRUE(far->hasObjectData());
    hold.TearDown();
}

TEST_F(ZoneLifeTest, ADiscoveredBossWakesAndOtherDiscoveriesChangeNothing) {
    ZoneBossSystem& bosses = Get<ZoneBossSystem>();
    // Must come before the events are sent, because this is where the system starts to listen.
    bosses.Initialize();
    const Ref<GameEntity> kraken = Make("kraken", {20, 0, 0});
    const Ref<GameEntity> raider = Make("raider", {20, 0, 0});
    // The raider's discovery travels by the same event, so the system has to tell a boss from any
    // other ship by itself.
    EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ZONE_ENTITY_DISCOVERY, raider);
    EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ZONE_ENTITY_DISCOVERY, kraken);
    bosses.TearDown();

    EXPECT_EQ(kraken->zoneObjectStats().MaxHp, 500);
    EXPECT_EQ(raider->zoneObjectStats().MaxHp, 50);
}

TEST_F(ZoneLifeTest, TheCameraFollowsTheShipUntilItSinks) {
    ShipCameraSystem& camera = Get<ShipCameraSystem>();
    const Vector3 offset = data.GetGameConfig()->cartCameraPosOffset;
    camera.Initialize();
    // Puts the camera at the ship before the first frame, so that the next Execute follows it from
    // a known place.
    camera.RepositionCameraToPlayerShip();
    ship->SetPosition({6, 0, -4});
    camera.Execute();
    const Vector3 followed = Get<CameraService>().position();
    // The camera keeps its configured offset from the ship, so a ship at x 6 puts it at 6 plus the
    // offset's x.
    EXPECT_NEAR(followed.x, 6 + offset.x, 1e-3);
    EXPECT_NEAR(followed.z, -4 + offset.z, 1e-3);

    // The mark is set before the ship moves. In the other order a frame between the two could
    // still follow it.
    ship->SetIsDestroyZoneEntity(true);
    ship->SetPosition({30, 0, -30});
    camera.Execute();
    // Compared exactly, without a tolerance: the camera must not move at all once the ship is
    // marked, even though the ship has jumped far away.
    EXPECT_EQ(Get<CameraService>().position(), followed);
    camera.TearDown();
}

}  // namespace
}  // namespace brinehold
