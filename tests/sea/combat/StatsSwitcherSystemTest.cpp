/*
 * Moves a boss between linked sets of stats and checks which set is taken, what carries over and
 * when the chain ends. The rows lead from calm to rage by time and to last by health, and from
 * rage back to calm. Tests write the hit points and the elapsed duration straight into the
 * components, so a single Execute is enough to trigger a switch. The last test turns to the area
 * markers, which AoeIndicatorSystem fills and removes.
 */
#include "sea/combat/StatsSwitcherSystem.h"

#include "app/base/time/GameTimeSystem.h"
#include "platform/scene/Node.h"
#include "sea/combat/AoeIndicatorSystem.h"
#include "support/EventRecorder.h"
#include "support/sea/SeaCombatTest.h"

namespace brinehold {
namespace {

class StatsSwitcherSystemTest : public SeaCombatTest {
protected:
    StatsSwitcherSystemTest() {
        AddRows<ZoneObjectsDataRoot>("zone_objects_data",
                                     R"([{"objectId": "boss", "template": "hull", "statsId": "calm"}])");
        // Equal min and max pin each range to one value, so the tests can stand exactly on a
        // bound: 5 for time and half for health.
        AddRows<ZoneObjectStatsDataRoot>("zone_objects_stats_data", R"([
            {"statsId": "calm", "movementType": "AiFighter", "aiTypeId": "brave", "groupId": ["pirates"], "hp": 100,
             "isDamageable": true, "activeCollider": true, "isTargetable": true,
             "nextStatDurationId": "rage", "statDuration": {"min": 5, "max": 5},
             "nextStatHealthThresholdId": "last", "statHealthThreshold": {"min": 0.5, "max": 0.5}},
            {"statsId": "rage", "movementType": "AiRamming", "aiTypeId": "brave", "groupId": ["pirates"], "hp": 200,
             "isDamageable": true, "activeCollider": true, "isTargetable": true,
             "nextStatDurationId": "calm", "statDuration": {"min": 5, "max": 5}},
            {"statsId": "last", "movementType": "AiFlee", "aiTypeId": "brave", "groupId": ["pirates"], "hp": 400,
             "activeCollider": true, "isTargetable": true}])");
    }
};

TEST_F(StatsSwitcherSystemTest, HealthWinsOverTimeAndTheShareOfHealthIsKept) {
    const Ref<GameEntity> boss = Ship("boss");
    // Both switches are due: 50 of 100 is exactly the health threshold, and 10 is past the 5 of
    // the timed set.
    boss->zoneObjectStats().Hp = 50;
    boss->statsSwitcher().CurrentStatDuration = 10;
    EventRecorder<Ref<GameEntity>> immune{"entity_damageable_state_changed"};
    StatsSwitcherSystem& switcher = Get<StatsSwitcherSystem>();
    switcher.Execute();
    EXPECT_EQ(boss->zoneObjectStats().MaxHp, 400);
    // Half of the old maximum becomes half of the new one: 50 / 100 x 400 = 200.
    EXPECT_EQ(boss->zoneObjectStats().Hp, 200);
    // The last row leaves out isDamageable, so the switch makes the boss immune and announces that
    // once.
    EXPECT_FALSE(boss->isDamageable());
    EXPECT_EQ(immune.values.size(), 1u);
    // The last set names no successor: the chain ends, and the behaviour is the last set's own.
    EXPECT_FALSE(boss->hasStatsSwitcher());
    EXPECT_TRUE(boss->hasAIFlee());
    switcher.Execute();
    EXPECT_EQ(immune.values.size(), 1u);
}

TEST_F(StatsSwitcherSystemTest, TimeTakesTheTimedSetWithItsOwnBehaviour) {
    const Ref<GameEntity> boss = Ship("boss");
    // Reaching 5 is enough. Health is full, so the health switch stays out of the way and 100 of
    // 100 becomes 200 of 200.
    boss->statsSwitcher().CurrentStatDuration = 5;
    Get<StatsSwitcherSystem>().Execute();
    EXPECT_EQ(boss->zoneObjectStats().MaxHp, 200);
    EXPECT_EQ(boss->zoneObjectStats().Hp, 200);
    EXPECT_TRUE(boss->hasAIRamming());
    EXPECT_EQ(boss->statsSwitcher().NextStatDurationId, "calm");
    EXPECT_EQ(boss->statsSwitcher().CurrentStatDuration, 0);
}

TEST_F(StatsSwitcherSystemTest, AMarkerWithoutTimeIsFullAtOnceAndGoesWithoutItsShot) {
    const Ref<GameEntity> marker = factory.CreateAoeIndicator({}, "gun", 0);
    const Ref<GameEntity> waiting = factory.CreateAoeIndicator({0, 0, 5}, "gun", 0);
    // A shot that still exists keeps this marker alive; the other one has none and is disabled in
    // the same Execute.
    waiting->aoeIndicator().bullet = ShotAt(Ship("sloop"), {0, 0, 5}, 1);
    AoeIndicatorSystem().Execute();
    EXPECT_FALSE(marker->isEnabled());
    ASSERT_TRUE(waiting->isEnabled());
    EXPECT_EQ(waiting->GetPivot("anticipation")->LocalScale(), Vector3::One * 0.5f);
}

}  // namespace
}  // namespace brinehold
