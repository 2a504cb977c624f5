/*
 * Drives the mover and the joystick control by hand and checks how a ship turns, gathers speed and
 * stops. The control turns finger positions into Accelerate and TargetDirection on the ship's
 * stats, and the mover turns those into rotation and rigidbody velocity. Most tests set one side
 * directly and look only at that half. One call of Execute stands for one frame.
 */
#include "app/base/time/GameTimeSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Node.h"
#include "sea/steering/PlayerShipControlSystem.h"
#include "sea/steering/ZoneObjectMoverSystem.h"
#include "support/sea/SeaCombatTest.h"

namespace brinehold {
namespace {

class SteeringTest : public SeaCombatTest {
protected:
    // The hull's bow points along its negative x axis, so forward is the opposite of Right.
    static Vector3 Bow(const Ref<GameEntity>& entity) { return -entity->viewObject()->Right(); }
};

TEST_F(SteeringTest, TheBowTurnsTheShorterWayAndTheShipGathersSpeedAlongIt) {
    const Ref<GameEntity> player = Ship("sloop");
    ZoneObjectStatsComponent& stats = player->zoneObjectStats();
    stats.Accelerate = true;
    stats.TargetDirection = {0, 0, 1};
    ZoneObjectMoverSystem& mover = Started<ZoneObjectMoverSystem>();
    mover.Execute();
    // After a single frame the bow must already lean towards +z, which a turn the long way round
    // would not give.
    EXPECT_GT(Bow(player).z, 0);
    for (int frame = 0; frame < 60; ++frame) {
        mover.Execute();
    }
    EXPECT_LT(Vector3::Angle(Bow(player), {0, 0, 1}), 5.5f);
    // Exact equality holds only if the speed is capped at MaxSpeed and not merely brought close to
    // it.
    EXPECT_EQ(stats.CurrentVelocity, stats.MaxSpeed);
    EXPECT_GT(Vector3::Dot(player->rigidbody().value->velocity, Bow(player)), stats.MaxSpeed / 2);

    stats.Accelerate = false;
    mover.Execute();
    EXPECT_LT(stats.CurrentVelocity, stats.MaxSpeed);
}

TEST_F(SteeringTest, TheShipComesAboutTowardsAnyHeldDirectionStraightAsternIncluded) {
    struct Case {
        const char* name;
        Vector3 wanted;  // In the ship's own terms: its bow is -x, so +x lies straight astern.
    };
    float x = 0;
    // Straight astern is the hard case: at 180 degrees neither way round is shorter, so a turn
    // that relies on the sideways part of the direction alone would never begin.
    for (const Case& c : {Case{"astern", {1, 0, 0}}, Case{"abeam", {0, 0, 1}}, Case{"quarter", {1, 0, -1}}}) {
        SCOPED_TRACE(c.name);
        const Ref<GameEntity> player = Ship("sloop", {x += 100, 0, 0});
        ZoneObjectStatsComponent& stats = player->zoneObjectStats();
        // The wanted direction is given in the ship's own axes and has to be turned into world
        // axes before it goes into the stats.
        const Vector3 wanted = player->viewObject()->Rotation() * c.wanted.Normalized();
        stats.Accelerate = true;
        stats.TargetDirection = wanted;
        ZoneObjectMoverSystem& mover = Started<ZoneObjectMoverSystem>();
        // The loop ends as soon as the bow is within 5.5 degrees, and 600 frames is the limit for
        // a ship that never gets there.
        for (int frame = 0; frame < 600 && Vector3::Angle(Bow(player), wanted) > 5.5f; ++frame) {
            mover.Execute();
        }
        EXPECT_LT(Vector3::Angle(Bow(player), wanted), 5.5f);
    }
}

TEST_F(SteeringTest, NothingSailsWhileTheClockIsStopped) {
    const Ref<GameEntity> player = Ship("sloop");
    player->zoneObjectStats().Accelerate = true;
    // The ship starts with some way on, so the test shows that a stopped clock clears the velocity
    // and does not just leave it alone.
    player->rigidbody().value->velocity = {1, 0, 0};
    GameTimeSystem::Stop();
    Started<ZoneObjectMoverSystem>().Execute();
    GameTimeSystem::Resume();
    EXPECT_EQ(player->rigidbody().value->velocity, Vector3::Zero);
    EXPECT_EQ(player->zoneObjectStats().CurrentVelocity, 0);
}

TEST_F(SteeringTest, AFortThatARamKnocksDoesNotDriftAway) {
    // A fort or a sleeping monster has no way of sailing; the push of a ship that ran into it is all it got.
    const Ref<GameEntity> fort = Ship("sloop");
    // A sloop with an empty MovementType stands in for the fort.
    fort->zoneObjectStats().MovementType.clear();
    fort->rigidbody().value->velocity = {4, 0, 1};
    Started<ZoneObjectMoverSystem>().Execute();
    EXPECT_EQ(fort->rigidbody().value->velocity, Vector3::Zero);
}

TEST_F(SteeringTest, TheFirstDragStepSetsTheCentreAndTheFingerSteersFromIt) {
    const Ref<GameEntity> player = Ship("sloop");
    PlayerShipControlSystem& control = Started<PlayerShipControlSystem>();
    const float radius = control.JoystickRadius();
    ASSERT_GT(radius, 0);
    ZoneObjectStatsComponent& stats = player->zoneObjectStats();

    control.HandleDragStart({500, 500, 0});
    // The drag start alone sets no centre. This step does, and since the finger is then on the
    // centre, the ship accelerates with no direction yet.
    EXPECT_TRUE(control.HandleDrag({500, 500, 0}));
    EXPECT_TRUE(stats.Accelerate);
    EXPECT_EQ(stats.TargetDirection, Vector3::Zero);

    // Up on the screen becomes +z in the world. The finger is now three radii from the centre,
    // which pulls the centre up to 500 + 2 * radius.
    EXPECT_TRUE(control.HandleDrag({500, 500 + 3 * radius, 0}));
    EXPECT_EQ(stats.TargetDirection, Vector3(0, 0, 1));
    // The centre is dragged along, one radius behind the finger.
    EXPECT_TRUE(control.HandleDrag({500 + 3 * radius, 500 + 3 * radius, 0}));
    // From the centre at (500, 500 + 2 * radius) the finger is 3 radii right and 1 radius up,
    // hence (3, 0, 1) normalized.
    EXPECT_TRUE(Vector3::Approximately(stats.TargetDirection, Vector3(3, 0, 1).Normalized()));

    EXPECT_TRUE(control.HandleDragEnd({}));
    EXPECT_FALSE(stats.Accelerate);
    // With no drag under way, there is nothing to end, and the call reports that it did nothing.
    EXPECT_FALSE(control.HandleDragEnd({}));
}

TEST_F(SteeringTest, LeavingTheLevelMidDragForgetsTheShipAndTheCentre) {
    const Ref<GameEntity> old = Ship("sloop");
    PlayerShipControlSystem& control = Started<PlayerShipControlSystem>();
    control.HandleDragStart({500, 500, 0});
    control.HandleDrag({500, 500, 0});
    control.TearDown();
    old->Destroy();

    const Ref<GameEntity> next = Ship("sloop");
    control.Initialize();
    // The new drag begins far from the old centre. Measured from (500, 500), the later finger
    // position would point down and to the left, not straight down.
    control.HandleDragStart({100, 100, 0});
    EXPECT_TRUE(control.HandleDrag({100, 100, 0}));
    EXPECT_TRUE(control.HandleDrag({100, 50, 0}));
    EXPECT_TRUE(next->zoneObjectStats().Accelerate);
    EXPECT_EQ(next->zoneObjectStats().TargetDirection, Vector3(0, 0, -1));
}

}  // namespace
}  // namespace brinehold
