/*
 * Referees skirmishes on a small battle map and checks how each is won, lost, paused and timed. A
 * test puts ships on the map, names the skirmish in the save and sends the load event; the referee
 * then judges the battle when executed, or when a sinking or a tutorial message reaches it.
 * Results show in its finished and won flags, the panels open and the recorded events. Time is
 * moved by hand where a test depends on it.
 */
#include "sea/battles/SkirmishSystem.h"

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/logic/IGameServices.h"
#include "data/records/AllTables.h"
#include "data/records/save/RuntimeLevelData.h"
#include "entities/components/AllComponents.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "support/EventRecorder.h"
#include "support/FactoryTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/skirmish_lose_panel.h"
#include "ui/panel_ids/skirmish_win_panel.h"

namespace brinehold {
namespace {

constexpr char Zone[] = "zone_level_0_rev";

/// A battle map with the player's ship, ready for the referee's first look.
class SkirmishSystemTest : public FactoryTest {
protected:
    SkirmishSystemTest() {
        AddTemplate("hull", "<seaShip/>");
        AddRows<ZoneObjectsDataRoot>("zone_objects_data", R"([
            {"objectId": "me", "template": "hull", "statsId": "me"},
            {"objectId": "raider", "template": "hull", "statsId": "raider"},
            {"objectId": "merchant", "template": "hull", "statsId": "merchant"}])");
        // The merchant shares the player's group but lacks the player's movement type, which makes
        // it an ally to be rescued and not a second player's ship.
        AddRows<ZoneObjectStatsDataRoot>("zone_objects_stats_data", R"([
            {"statsId": "me", "hp": 100, "hpCap": 100, "movementType": "Player", "groupId": ["player"]},
            {"statsId": "raider", "hp": 50, "hpCap": 50, "groupId": ["raiders"], "isDamageable": true},
            {"statsId": "merchant", "hp": 50, "hpCap": 50, "groupId": ["player"], "isDamageable": true}])");
        AddRows<SkirmishesDataRoot>("skirmishes_data", R"([
            {"id": "brawl", "battleType": "Battle"}, {"id": "rescue", "battleType": "Rescue"},
            {"id": "fort", "skirmishType": "Fort", "battleType": "Battle"}])");
        save->currentLevelId = Zone;
        save->currentZoneLevelId = Zone;
        ship = Make("me");
        referee.Initialize();
    }

    ~SkirmishSystemTest() override { referee.TearDown(); }

    Ref<GameEntity> Make(const std::string& id) { return factory.CreateZoneObject(id, Zone, "", {}, true); }

    // The save must name the skirmish before the event goes out, because the event carries just
    // the zone. The unique id ties the battle to a record in that zone.
    void Start(const std::string& skirmishId, std::uint64_t uniqueId = 0) {
        save->currentSkirmishLevelId = skirmishId;
        save->currentSkirmishUniqueId = uniqueId;
        EventDispatcherService<std::string>::Dispatch(Constants::EVENT_LOAD_LEVEL, Zone);
    }

    // The ship is flagged before the event is sent, so whoever handles the event already finds it
    // counted as destroyed.
    static void Sink(const Ref<GameEntity>& ship) {
        ship->SetIsDestroyZoneEntity(true);
        EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION, ship);
    }

    // Despite its name this publishes whichever state it is given: without an argument it lifts
    // the pause, and with true it sets it.
    void Unpause(bool paused = false) {
        Get<IGameServices>().MessageBrokerService().Publish(ToggleSkirmishPauseModeTutorialEvent{.IsPaused = paused});
    }

    bool IsOpen(const std::string& panelId) { return Get<GUIService>().IsPanelOpen(panelId); }

    // A reference to the shared referee, not one owned by the fixture, so the destructor has to
    // tear it down to leave no listeners from this test.
    SkirmishSystem& referee = Get<SkirmishSystem>();
    Ref<GameEntity> ship;
};

TEST_F(SkirmishSystemTest, AMapWithoutEnemiesIsWonAtOnceAndTheBattlesRecordLeavesTheZone) {
    const auto zone = MakeRef<RuntimeLevelData>();
    // The record's unique id is the 9 that the battle is started with below, which is how the win
    // finds the record to remove.
    zone->runtimeZoneObjects.push_back(MakeRef<RuntimeZoneObjectData>(RuntimeZoneObjectData{.id = "x", .uniqueId = 9}));
    Get<RuntimeLevelDataService>().SaveRuntimeLevelData(Zone, zone);
    EventRecorder<Variant> wins{"event_WinSkirmish"};

    Start("brawl", 9);
    referee.Execute();

    EXPECT_TRUE(referee.IsFinished() && referee.IsWon());
    EXPECT_TRUE(IsOpen(Constants::PANEL_SKIRMISH_WIN_PANEL));
    EXPECT_TRUE(zone->runtimeZoneObjects.empty());
    EXPECT_EQ(wins.values.size(), 1u);
}

TEST_F(SkirmishSystemTest, SinkingThePlayersShipLosesOnceWhateverFollows) {
    // An enemy afloat keeps the first look from ending the battle as won.
    Make("raider");
    Start("brawl");
    referee.Execute();
    EXPECT_FALSE(referee.IsFinished());

    Sink(ship);
    // The panel is closed between the two sinkings, so if the second one were to announce the loss
    // again, the panel would be found open at the end.
    Get<GUIService>().ClosePanelView(Constants::PANEL_SKIRMISH_LOSE_PANEL);
    Sink(ship);
    referee.Execute();

    EXPECT_TRUE(referee.IsFinished());
    EXPECT_FALSE(referee.IsWon());
    EXPECT_FALSE(IsOpen(Constants::PANEL_SKIRMISH_LOSE_PANEL));
}

TEST_F(SkirmishSystemTest, ARescueIsLostWhenTheLastAllySinksEvenWithThePlayerAfloat) {
    Make("raider");
    const Ref<GameEntity> merchant = Make("merchant");
    Start("rescue");
    referee.Execute();
    EXPECT_EQ(referee.GetRescueAlliesCount(), 1);
    EXPECT_EQ(referee.GetRescueEnemiesCount(), 1);

    // The flag is set without sending the event, so the loss has to come from the referee's own
    // count of allies in the next step. The raider and the player's ship are both still afloat.
    merchant->SetIsDestroyZoneEntity(true);
    referee.Execute();

    EXPECT_TRUE(referee.IsFinished());
    EXPECT_FALSE(referee.IsWon());
    EXPECT_TRUE(IsOpen(Constants::PANEL_SKIRMISH_LOSE_PANEL));
}

TEST_F(SkirmishSystemTest, ATribeBattleWaitsOnlyWhileTheTutorialHoldsItAndPaysOnce) {
    AddRows<TribesDataRoot>("tribes_data", R"([{"id": "harpooners"}])");
    EventRecorder<Variant> defeats{"event_DefeatSkirmish"};
    // The order matters: the tribe is set before the load event, and the tutorial's state is
    // published after it, so that it applies to the battle just started. No enemy is made, so the
    // step that follows decides the fight.
    const auto fight = [&](bool paused) {
        referee.SetTribeData(data.GetTribeData("harpooners"));
        Start("brawl");
        Unpause(paused);
        referee.Execute();
    };

    fight(false);
    EXPECT_TRUE(IsOpen(Constants::PANEL_SKIRMISH_WIN_PANEL));
    // The battle is already paid for, so two more messages lifting the pause must not raise the
    // count above one.
    Unpause();
    Unpause();
    EXPECT_EQ(defeats.values.size(), 1u);

    Get<GUIService>().ClosePanelView(Constants::PANEL_SKIRMISH_WIN_PANEL);
    // The win sailed the player back to the zone, whose own ships have come out; this battle is fought without them.
    for (const Ref<GameEntity>& foe :
         Contexts::sharedInstance().game.GetEntities(GameMatcher::AllOf(GameMatcher::Enemy))) {
        foe->Destroy();
    }
    // While held, the battle is finished but its win is not shown. Lifting the pause is what opens
    // the panel, without another step of the referee.
    fight(true);
    EXPECT_TRUE(referee.IsFinished());
    EXPECT_FALSE(IsOpen(Constants::PANEL_SKIRMISH_WIN_PANEL));
    Unpause();
    EXPECT_TRUE(IsOpen(Constants::PANEL_SKIRMISH_WIN_PANEL));
    // One event for each of the two fights. The count runs over the whole test, as the recorder is
    // not reset between them.
    EXPECT_EQ(defeats.values.size(), 2u);
}

TEST_F(SkirmishSystemTest, ASurrenderedBattleStaysLostWhenTheLastEnemySinks) {
    const Ref<GameEntity> raider = Make("raider");
    Start("brawl");
    // Surrendering comes before any step of the referee. The last enemy then sinks by flag, event
    // and step, which would win a battle that was still open.
    referee.Surrender();
    raider->SetIsDestroyZoneEntity(true);
    Sink(raider);
    referee.Execute();

    EXPECT_FALSE(referee.IsWon());
    EXPECT_FALSE(IsOpen(Constants::PANEL_SKIRMISH_WIN_PANEL));
}

TEST_F(SkirmishSystemTest, BattleTimeStandsStillWithTheClockAndUnlocksChallengesWithinTheirTime) {
    AddRows<LootDataRoot>("loot_data", R"([{"lootId": "medal", "guaranteedObjectLoot": [{"Key": "sc", "Value": 5}]}])");
    // The second challenge names no loot, so it offers no reward and is left out of the list: two
    // ids go in and one state comes out.
    AddRows<ChallengeDataRoot>("challenges_data", R"([
        {"challengeId": "fast", "duration": 30, "lootId": "medal"}, {"challengeId": "none", "duration": 9}])");
    AddRows<StrongholdBattleDataRoot>("strongholds_battle_data",
                                      R"([{"id": "keep_1", "challengeIds": ["fast", "none"]}])");
    save->currentStrongholdBattleId = "keep_1";
    Make("raider");
    Start("brawl");

    const std::vector<ChallengeRewardState> before = referee.GetChallengeRewardState();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_FALSE(before.front().Unlocked);
    EXPECT_TRUE(before.front().Reward.isBonus);
    EXPECT_EQ(before.front().Duration, 30);

    // The set that runs the referee is not loaded here, so each frame's step is taken by hand.
    GameTimeSystem::Stop();
    player.Wait(0.1f);
    referee.Execute();
    EXPECT_EQ(referee.GetElapsedTimeSecond(), 0);
    GameTimeSystem::Resume();
    player.Wait(0.1f);
    referee.Execute();
    EXPECT_GT(referee.GetElapsedTimeSecond(), 0);
    // The battle has run for a moment, far less than the 30 seconds allowed, so the challenge
    // counts as met. Before the first step it was still locked.
    EXPECT_TRUE(referee.GetChallengeRewardState().front().Unlocked);
}

}  // namespace
}  // namespace brinehold
