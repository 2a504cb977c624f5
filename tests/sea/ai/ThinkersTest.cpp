/*
 * Runs the ship thinkers one Execute at a time against ships placed by hand, and reads the
 * decisions back from the AI component: its state, target, destination and think time. No time
 * passes and no shot is fired; the tests write the attacker, the state and the timers themselves.
 * The ships are placed before the thinker is started.
 */
#include "sea/ai/AIShipFighterThinker.h"
#include "sea/ai/AIShipFleeThinker.h"
#include "sea/ai/AIShipHealerThinker.h"
#include "support/sea/SeaCombatTest.h"

namespace brinehold {
namespace {

class ThinkersTest : public SeaCombatTest {};

TEST_F(ThinkersTest, ARoamingShipHeadsForAPointNearHomeAndWaitsThere) {
    const Ref<GameEntity> raider = Ship("raider", {0, 0, 0});
    AIShipComponent& mind = raider->aIFighter();
    AIShipFighterThinker& thinker = Started<AIShipFighterThinker>();
    // Below zero the wait is over, so this Execute picks a new point instead of leaving the old
    // one.
    mind.thinkTime = -1;
    thinker.Execute();
    // The ship was placed at the origin, so the coordinates are offsets from home. A range is
    // checked and not one exact point.
    EXPECT_LE(std::abs(mind.moveToPosition.x), 5);
    EXPECT_LE(std::abs(mind.moveToPosition.z), 5);
    EXPECT_GT(mind.thinkTime, 1.9f);

    // Half a unit off counts as arrived, and the ship stops accelerating while its new think time
    // still runs.
    mind.moveToPosition = {0.5f, 0, 0};
    thinker.Execute();
    EXPECT_FALSE(raider->zoneObjectStats().Accelerate);
}

TEST_F(ThinkersTest, AFighterKeepsAtANearTargetAndGivesUpOnOneThatSailsAway) {
    const Ref<GameEntity> raider = Ship("raider", {0, 0, 0});
    const Ref<GameEntity> player = Ship("sloop", {-6, 0, 0});
    AIShipComponent& mind = raider->aIFighter();
    mind.lastHitter = player;
    mind.ChangeState(AIShipState::FIGHT);
    AIShipFighterThinker& thinker = Started<AIShipFighterThinker>();
    thinker.Execute();
    EXPECT_EQ(mind.currentState, AIShipState::FIGHT);
    EXPECT_TRUE(raider->zoneObjectStats().Accelerate);
    // Two units along the target's side axis and one across, on the side where the raider already is.
    EXPECT_TRUE(Vector3::Approximately(mind.moveToPosition, Vector3(-4, 0, -1)) ||
                Vector3::Approximately(mind.moveToPosition, Vector3(-4, 0, 1)));

    player->SetPosition({-30, 0, 0});
    // Distance alone might not be looked at until the next thought, so the timer is run out to
    // make the ship reconsider now.
    mind.thinkTime = -1;
    thinker.Execute();
    EXPECT_EQ(mind.currentState, AIShipState::ROAMING);
    // Giving up changes the state but keeps the attacker, so a set lastHitter is no sign that a
    // fight is on.
    EXPECT_EQ(mind.lastHitter, player);
}

TEST_F(ThinkersTest, AHealerGoesToTheMostDamagedFriendInReach) {
    AddRows<ZoneObjectStatsDataRoot>("zone_objects_stats_data", R"([{"statsId": "medic", "movementType": "AiHealer",
        "aiTypeId": "brave", "groupId": ["pirates"], "hp": 100, "isDamageable": true}])");
    AddRows<ZoneObjectsDataRoot>("zone_objects_data",
                                 R"([{"objectId": "medic", "template": "hull", "statsId": "medic"}])");
    const Ref<GameEntity> medic = Ship("medic", {0, 0, 0});
    // The others are there to be turned down: this one is nearer but less hurt at 80, the raider
    // at 5 is 40 units away, and the sloop at 1 is no friend. Choosing by distance or by hit
    // points alone would miss the one at 30.
    Ship("raider", {3, 0, 0})->zoneObjectStats().Hp = 80;
    const Ref<GameEntity> worst = Ship("raider", {0, 0, 4});
    worst->zoneObjectStats().Hp = 30;
    Ship("raider", {40, 0, 0})->zoneObjectStats().Hp = 5;
    Ship("sloop", {2, 0, 2})->zoneObjectStats().Hp = 1;

    Started<AIShipHealerThinker>().Execute();
    EXPECT_EQ(medic->aIHealer().currentState, AIShipState::FIGHT);
    EXPECT_EQ(medic->aIHealer().fightTarget, worst);
}

TEST_F(ThinkersTest, AFleeingShipRunsFromItsAttackerAndGivesUpInTime) {
    const Ref<GameEntity> buoy = Ship("buoy", {0, 0, 0});
    const Ref<GameEntity> player = Ship("sloop", {3, 0, 0});
    AIShipComponent& mind = buoy->aIFlee();
    mind.lastHitter = player;
    mind.ChangeState(AIShipState::FIGHT);
    AIShipFleeThinker& thinker = Started<AIShipFleeThinker>();
    thinker.Execute();
    // The attacker is 3 units off on the positive x side, so the way out is straight along
    // negative x, here to 6 units.
    EXPECT_TRUE(Vector3::Approximately(mind.moveToPosition, Vector3(-6, 0, 0)));

    // The attacker has not moved from its 3 units, so it is the time spent fleeing that ends the
    // flight and not the distance gained.
    mind.stateTime = 5;
    thinker.Execute();
    EXPECT_EQ(mind.currentState, AIShipState::ROAMING);
}

}  // namespace
}  // namespace brinehold
