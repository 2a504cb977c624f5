/*
 * Runs the cloud system by hand, one Execute for each frame, against a single cloud that the tests
 * place themselves. The fixture sets the config, the visited zones and the ship first, and each
 * test then calls Initialize, which spawns the cloud. Contact is arranged by moving the ship or
 * the cloud, and its effect is read from the ship's hit points and the saved ship data. Each test
 * ends with TearDown, as the system is a shared service.
 */
#include "sea/zones/ZoneCloudSystem.h"

#include "data/records/AllTables.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "platform/physics/Rigidbody.h"
#include "support/FactoryTest.h"

namespace brinehold {
namespace {

constexpr char Zone[] = "zone_level_0_rev";
// A view is required, so a cloud that has lost its own no longer counts, even while a test still
// holds the entity.
constexpr Matcher Clouds = GameMatcher::AllOf(GameMatcher::ZoneCloud, GameMatcher::View);

/// One still cloud in the first zone, and the player's ship at half its hit points sailing east.
class ZoneCloudSystemTest : public FactoryTest {
protected:
    ZoneCloudSystemTest() {
        AddTemplate("hull", "<seaShip/>");
        AddTemplate("puff", R"(<node script="ViewSceneComponent" layer="ZoneCloud">
            <SphereCollider radius="1" isTrigger="true"/></node>)");
        AddRows<ZoneObjectsDataRoot>("zone_objects_data",
                                     R"([{"objectId": "me", "template": "hull", "statsId": "me"}])");
        AddRows<ZoneObjectStatsDataRoot>("zone_objects_stats_data", R"([
            {"statsId": "me", "hp": 100, "hpCap": 100, "movementType": "Player", "groupId": ["player"]}])");
        config->cloudTemplates = {"puff"};
        config->maxCloudAmount = 1;
        config->cloudMovementSpeed = 0;
        // A quarter of the 100 maximum is 25 points a cloud, so the ship goes from 50 to 75 and
        // then to 100.
        config->cloudAddPercHp = 0.25f;
        config->cloudHPResetMaxDistance = 6;
        config->cloudGridBorderOffset = 4;
        save->currentLevelId = Zone;
        progression->visitedZoneLevels = {config->enableCloudAtZone};
        ship = factory.CreateZoneObject("me", Zone, "", {}, true);
        ship->SetPosition({0, 0, 0});
        ship->zoneObjectStats().MaxHp = 100;
        ship->zoneObjectStats().Hp = 50;
        // The ship has to be moving for the system to look for clouds at all, and the cloud is
        // placed ahead of it on this course.
        ship->rigidbody().value->velocity = {3, 0, 0};
    }

    // Needs at least one cloud with a view, since the first element is taken unchecked. With the
    // amount capped at one, it is also the only one.
    Ref<GameEntity> TheCloud() { return *Contexts::sharedInstance().game.GetEntities(Clouds).begin(); }

    // Members are set before the constructor's body runs, so the body can already write to the
    // config and the progression.
    const Ref<GameConfig> config = data.GetGameConfig();
    const Ref<RuntimeProgressionData> progression = Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
    ZoneCloudSystem& clouds = Get<ZoneCloudSystem>();
    Ref<GameEntity> ship;
};

TEST_F(ZoneCloudSystemTest, NoCloudsDriftBeforeTheirZoneHasBeenVisited) {
    progression->visitedZoneLevels.clear();
    clouds.Initialize();
    clouds.Execute();
    EXPECT_FALSE(clouds.IsEnabled());
    EXPECT_TRUE(Contexts::sharedInstance().game.GetEntities(Clouds).empty());
    clouds.TearDown();
}

TEST_F(ZoneCloudSystemTest, SailingIntoACloudMendsTheShipOnceUntilItHasSailedAway) {
    clouds.Initialize();
    EXPECT_EQ(clouds.RespawnPositions().size(), 22u);
    TheCloud()->SetPosition({1.1f, 0, 0});

    clouds.Execute();
    EXPECT_EQ(ship->zoneObjectStats().Hp, 75);
    EXPECT_EQ(Get<RuntimeShipDataService>().GetRuntimeShipData()->CurrentHp, 75);
    // Still touching the same cloud, which is ignored after its first gift, so the hit points stay
    // at 75.
    clouds.Execute();
    EXPECT_EQ(ship->zoneObjectStats().Hp, 75);

    // The cloud at 1.1 is now 11.1 away, beyond the reset distance of 6, so it may mend the ship
    // again.
    ship->SetPosition({-10, 0, 0});
    clouds.Execute();
    EXPECT_TRUE(clouds.IgnoredClouds().empty());
    ship->SetPosition({0, 0, 0});
    clouds.Execute();
    EXPECT_EQ(ship->zoneObjectStats().Hp, 100);

    // Full health takes nothing, and a ship that lies still probes nothing.
    ship->SetPosition({-10, 0, 0});
    // This trip clears the ignored cloud once more, so that only the missing speed can explain why
    // 99 stays 99 below.
    clouds.Execute();
    ship->SetPosition({0, 0, 0});
    ship->zoneObjectStats().Hp = 99;
    ship->rigidbody().value->velocity = {};
    clouds.Execute();
    EXPECT_EQ(ship->zoneObjectStats().Hp, 99);
    clouds.TearDown();
}

TEST_F(ZoneCloudSystemTest, ACloudPastTheEastEdgeMakesWayForOneFromTheWest) {
    clouds.Initialize();
    const Ref<GameEntity> old = TheCloud();
    old->SetPosition({1e4f, 0, 0});
    // A single frame both retires the old cloud and spawns its successor, so TheCloud finds the
    // new one right after.
    clouds.Execute();
    EXPECT_FALSE(old->hasView());
    const Ref<GameEntity> fresh = TheCloud();
    EXPECT_LT(fresh->position().x, config->cartGridSettings.startPos.x);
    clouds.TearDown();
}

}  // namespace
}  // namespace brinehold
