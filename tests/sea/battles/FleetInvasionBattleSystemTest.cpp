/*
 * Runs the fleet invasion referee through its wave states without the game loop around it. The
 * fixture puts the player's hull on a map, and each test loads the level by event, starts the
 * battle by a direct call and then steps time and referee together by hand. Outcomes are read from
 * the referee's state, from its clock and from a recorder of the two ending events.
 */
#include "sea/battles/FleetInvasionBattleSystem.h"

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/records/AllTables.h"
#include "entities/components/AllComponents.h"
#include "online/fleet/FleetInvasionBattleService.h"
#include "support/EventRecorder.h"
#include "support/FactoryTest.h"

namespace brinehold {
namespace {

// Any map of the game serves: the referee reads only what is afloat.
constexpr char Map[] = "zone_level_0_rev";

/// A wave of a fleet invasion on a map with the player's ship, refereed step by step.
class FleetInvasionBattleSystemTest : public FactoryTest {
protected:
    FleetInvasionBattleSystemTest() {
        AddTemplate("hull", "<seaShip/>");
        AddRows<ZoneObjectsDataRoot>("zone_objects_data", R"([
            {"objectId": "me", "template": "hull", "statsId": "me"},
            {"objectId": "raider", "template": "hull", "statsId": "raider"}])");
        AddRows<ZoneObjectStatsDataRoot>("zone_objects_stats_data", R"([
            {"statsId": "me", "hp": 100, "hpCap": 100, "movementType": "Player", "groupId": ["player"]},
            {"statsId": "raider", "hp": 50, "hpCap": 50, "groupId": ["raiders"], "isDamageable": true}])");
        AddRows<SkirmishesDataRoot>("skirmishes_data", R"([{"id": "wave", "battleType": "Battle"}])");
        // The id matches the row added above, which is how the referee's wave gets its battle
        // type.
        save->currentSkirmishLevelId = "wave";
        ship = Make("me");
        referee.Initialize();
    }

    ~FleetInvasionBattleSystemTest() override { referee.TearDown(); }

    Ref<GameEntity> Make(const std::string& id) { return factory.CreateZoneObject(id, Map, "", {}, true); }

    // The time left over goes into the service before the load event is sent, since the expected
    // clock depends on it: 37 left gives 217 right after the event.
    void Load(float leftFromLastWave) {
        Get<FleetInvasionBattleService>().TimeRemainingAtEndOfWave = leftFromLastWave;
        EventDispatcherService<std::string>::Dispatch(Constants::EVENT_LOAD_LEVEL, Map);
    }

    /// The set that runs the referee is not loaded here, so each frame's step is taken by hand.
    void Step(float seconds = 0.1f) {
        // Time moves first, so the referee sees the new frame's seconds when it executes.
        player.Wait(seconds);
        referee.Execute();
    }

    FleetInvasionBattleSystem referee;
    Ref<GameEntity> ship;
    // Being a member, the recorder is built before the constructor's body runs, so it is already
    // listening when the referee is initialized. It gathers over a whole test, across several
    // loads.
    const EventRecorder<void> ends{Constants::EVENT_ON_FLEET_INVASION_WAVE_COMPLETE,
                                   Constants::EVENT_ON_FLEET_INVASION_BATTLE_COMPLETE};
};

using State = FleetInvasionBattleSystem::BattleState;

TEST_F(FleetInvasionBattleSystemTest, AWaveHasThreeMinutesMoreThanTheLastLeftAndIsWonOnlyOnceItHasBegun) {
    Load(37);
    EXPECT_FLOAT_EQ(referee.GetTimeLeft(), 217);

    // No enemy is left, but the clock is held until the battle begins.
    Step();
    EXPECT_EQ(referee.battleState, State::Starting);
    EXPECT_TRUE(GameTimeSystem::TimeStopped());
    EXPECT_FLOAT_EQ(referee.GetTimeLeft(), 217);
    EXPECT_TRUE(ends.ids.empty());

    referee.StartBattle();
    EXPECT_FALSE(GameTimeSystem::TimeStopped());
    Step();
    EXPECT_EQ(referee.battleState, State::WaveComplete);
    EXPECT_THAT(ends.ids, testing::ElementsAre(Constants::EVENT_ON_FLEET_INVASION_WAVE_COMPLETE));
    // Completing the wave and stopping the clock fall in different steps: the state changes in the
    // step above, and the stop is checked after this one.
    Step();
    EXPECT_TRUE(GameTimeSystem::TimeStopped()) << "between waves the sea stands still";
}

TEST_F(FleetInvasionBattleSystemTest, TheBattleIsOverOnceWhenTheTimeRunsOutOrTheShipSinks) {
    // Without an enemy afloat the first step after the start would complete the wave, as in the
    // test above.
    Make("raider");
    Load(0);
    referee.StartBattle();
    Step();
    EXPECT_EQ(referee.battleState, State::Active);
    EXPECT_GT(referee.GetBattleDuration(), 0);
    // Half of one 0.1 second step is left, so the next step runs the clock out and the one after
    // it shows that the end is not announced again.
    referee.timeLeft = 0.05f;
    Step();
    Step();
    EXPECT_EQ(referee.battleState, State::Ended);
    EXPECT_THAT(ends.ids, testing::ElementsAre(Constants::EVENT_ON_FLEET_INVASION_BATTLE_COMPLETE));

    // Loading again brings the same referee out of its ended state for a second battle.
    Load(0);
    referee.StartBattle();
    ship->SetIsDestroyZoneEntity(true);
    EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION, ship);
    // The same sinking is reported twice, yet the recorder holds two events in all: one from the
    // timeout and one from this battle.
    EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION, ship);
    EXPECT_EQ(referee.battleState, State::Ended);
    EXPECT_EQ(ends.ids.size(), 2U);

    referee.TearDown();
    EXPECT_EQ(save->currentSkirmishLevelId, "");
    // The destructor tears the referee down once more, so it is set up again here to keep the
    // calls paired.
    referee.Initialize();
}

}  // namespace
}  // namespace brinehold
