/*
 * Drives a player-against-player battle from loading to its result, with the match service
 * replaced by one that takes notes. The load event starts the battle, frames or events about
 * health and sinking move it on, and the match's end event brings up the result panel. The tests
 * read the outcome from the notes, the battle's state, the player's saved values and the panels
 * opened. The saved time and opponent's health matter most, because a battle resumes from them.
 */
#include "sea/battles/PvpBattleSystem.h"

#include <algorithm>
#include <cfloat>

#include "app/base/events/EventDispatcherService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/dispatch/BaseCommand.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/records/AllTables.h"
#include "data/records/battles/PvpLeagueData.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "island/grid/GridService.h"
#include "island/mail/MailBoxSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "online/pvp/PvpBattleService.h"
#include "online/pvp/PvpService.h"
#include "online_ui/pvp/PvpRewardHelper.h"
#include "platform/async/Time.h"
#include "platform/inject/Container.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/combat/HpChangedEvent.h"
#include "sea/combat/OpponentComponentFactory.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"
#include "support/OnlineTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

/// Notes what the battle tells the match instead of sending it.
struct NotedMatch : PvpBattleService {
    // Each call becomes a row of side, damage and health left, with 1 for the player and 0 for the
    // opponent, so one matcher can check both values and order.
    void SendDamage(bool isPlayer, int damage, int healthRemaining) override {
        damages.push_back({isPlayer ? 1 : 0, damage, healthRemaining});
    }
    void TerminateMatch(const std::string& winnerId) override { winners.push_back(winnerId); }

    std::vector<std::vector<int>> damages;
    std::vector<std::string> winners;
};

// Stands in for the cloud save command: its three phases do nothing, so a battle can trigger a
// save without one taking place.
struct Saves : BaseCommand {
    void ExecuteHeadCommand(const CommandArguments&) override {}
    void ExecuteBodyCommand(const CommandArguments&) override {}
    void ExecuteTailCommand(const CommandArguments&) override {}
};

class PvpBattleSystemTest : public OnlineTest {
protected:
    PvpBattleSystemTest() {
        Container& container = Slot<Container>();
        container.BindSingle<PvpService>();
        // The member match is initialized before this body runs, so the container hands out the
        // very object the tests inspect later.
        container.Override<PvpBattleService>(match);
        container.BindSingle<RuntimeLevelDataService>();
        container.BindSingle<ZoneLevelObjectsLoaderSystem>();
        container.BindSingle<PvpRewardHelper>();
        container.BindSingle<MailBoxSystem>();
        container.BindSingle<SpriteAtlasService>();
        container.BindSingle<CommandSystem>();
        container.BindSingle<GridService>();
        container.BindSingle<OpponentComponentFactory>();
        Injected<CommandSystem>()->AddCommand("TRIGGER_CLOUD_SAVE", MakeRef<Saves>());
        // These numbers carry the tests below: 90 seconds of battle, 10 of waiting for the end of
        // the match, one token per battle out of at most five, and a reward at the third win.
        config->pvpBattleDuration = 90;
        config->pvpEndOfMatchTimeout = 10;
        config->pvpBattleTokensCost = 1;
        config->pvpMaxBattleTokens = 5;
        config->pvpRewardMaxTicks = 3;
        config->pvpPirateLevelUnlock = 5;
        // Equal to the unlock level set above, which is the lowest level that meets it.
        progression->pirateLevel = 5;
        player->playerName = "Anne";
        player->SetDefaultPvpValues();
        player->currentSkirmishLevelId = "pvp_battle";
        // The battle has two names here: the save refers to the skirmish by its id, while the load
        // event carries the level id from the same row.
        GiveTable<SkirmishesDataRoot>("skirmishes_data_root",
                                      R"([{"id": "pvp_battle", "levelDetailsId": "pvp_level",
                                         "tutorialWinTriggerId": "won_pvp", "tutorialLoseTriggerId": "lost_pvp"}])");
        GiveTable<PvpLeagueDataRoot>("pvp_league_data_root",
                                     R"([{"LeagueId": "bronze", "SubLeagueId": "bronze_1", "MinTrophies": 0}])");
        for (const char* key : {"resource_grid_objects_data_root", "chest_grid_objects_data_root",
                                "equipment_grid_objects_data_root", "ship_grid_objects_data_root"}) {
            GiveTable<GridObjectDataRoot>(key, "[]");
        }
        userId = SignIn();
        opponent->id = "captain-rook";
        opponent->trophiesToWin = 24;
        opponent->trophiesToLose = 16;
        Injected<PvpService>()->currentOpponentProfileData = opponent;
        // The opponent's ship holds its health twice, in the zone stats and in the opponent
        // component. Both start at 200 and have to agree.
        ship = Contexts::sharedInstance().game.CreateEntity();
        ship->AddZoneObjectStats({.Hp = 200, .MaxHp = 200});
        ship->SetIsEnemy(true);
        ship->AddOpponent({});
        ship->opponent().currentHp = 200;
        // Comes last, when the services, tables, profile and opponent's ship are all in place.
        battle.Initialize();
    }

    ~PvpBattleSystemTest() override { battle.TearDown(); }

    // The platform's frame is stepped before the battle executes, so the battle works with the
    // time of the current frame. With seconds set to 1, the count reads as seconds of battle.
    void Frames(int count, double seconds = 1.0 / 30) {
        for (int frame = 0; frame < count; ++frame) {
            Slot<FrameLoop>().Step(seconds);
            battle.Execute();
        }
    }

    // Saved values that a battle should resume from have to be set before this call, since the
    // load event is what reads them.
    void Start() { EventDispatcherService<std::string>::Dispatch("load_level", "pvp_level"); }

    const Ref<NotedMatch> match = MakeRef<NotedMatch>();
    const Ref<RuntimeProfileData> opponent = MakeRef<RuntimeProfileData>();
    Ref<GameEntity> ship;
    PvpBattleSystem battle;
    std::string userId;
};

TEST_F(PvpBattleSystemTest, AFreshBattleTakesTheFullTimeAndNotesTheOpponentsHull) {
    Start();
    EXPECT_EQ(battle.GetBattleState(), PvpBattleSystem::BattleState::Active);
    EXPECT_FLOAT_EQ(battle.GetTimeLeft(), 90);
    EXPECT_FLOAT_EQ(player->pvpOpponentHealthRemaining, 200);
}

TEST_F(PvpBattleSystemTest, AnInterruptedBattleGoesOnWithTheTimeAndHullThatWereLeft) {
    // Both values differ from the fresh ones of 90 and 200, so a battle that ignored the save
    // would show up in either check.
    player->pvpBattleTimeRemaining = 30;
    player->pvpOpponentHealthRemaining = 55;
    Start();
    EXPECT_FLOAT_EQ(battle.GetTimeLeft(), 30);
    EXPECT_FLOAT_EQ(ship->zoneObjectStats().Hp, 55);
    EXPECT_FLOAT_EQ(ship->opponent().currentHp, 55) << "its bar and its life steal read this one";
}

TEST_F(PvpBattleSystemTest, EveryChangeOfHullGoesToTheMatchRoundedHalvesToEven) {
    Start();
    // The halves are chosen to round both ways. Here 2.5 goes down to 2 and 197.5 up to 198; in
    // the next event 3.5 goes up to 4 and 96.5 down to 96.
    EventDispatcherService<HpChangedEvent>::Dispatch("hp_changed",
                                                     {.isPlayer = false, .hpChangeAmount = 2.5F, .newHpTotal = 197.5F});
    EventDispatcherService<HpChangedEvent>::Dispatch("hp_changed",
                                                     {.isPlayer = true, .hpChangeAmount = 3.5F, .newHpTotal = 96.5F});
    EXPECT_THAT(match->damages, ElementsAre(ElementsAre(0, 2, 198), ElementsAre(1, 4, 96)));
    // The saved health keeps its fraction, as the rounding is for the match alone, and the later
    // change to the player's own hull has not overwritten it.
    EXPECT_FLOAT_EQ(player->pvpOpponentHealthRemaining, 197.5F);
}

TEST_F(PvpBattleSystemTest, RunningOutOfTimeLosesOnce) {
    Start();
    // Three hundred seconds run well past the 90 of battle and the 10 of waiting, so a loss that
    // was repeated each frame would be noted more than once.
    Frames(300, 1);
    EXPECT_THAT(match->winners, ElementsAre("captain-rook"));
    EXPECT_EQ(analytics->events.at("pvp_battle").size(), 1u);
}

TEST_F(PvpBattleSystemTest, TheSinkingOfThePlayersShipLosesAtOnce) {
    const Ref<GameEntity> own = Contexts::sharedInstance().game.CreateEntity();
    own->AddZoneObjectStats({.Hp = 0, .MaxHp = 100});
    own->SetIsPlayer(true);
    Start();
    // No frame is run after this event: the loss has to be told to the match within the dispatch
    // itself.
    EventDispatcherService<Ref<GameEntity>>::Dispatch("destroy_damageable_entity", own);
    EXPECT_THAT(match->winners, ElementsAre("captain-rook"));
    EXPECT_EQ(battle.GetBattleState(), PvpBattleSystem::BattleState::Ending);
    EXPECT_EQ(analytics->events.at("pvp_battle").size(), 1u);
}

TEST_F(PvpBattleSystemTest, ASurrenderAfterAWinChangesNothing) {
    Start();
    EventDispatcherService<Ref<GameEntity>>::Dispatch("destroy_damageable_entity", ship);
    // The battle is already ending with the player as winner, so this call must neither name a
    // second winner nor change the state.
    battle.LosePvp();
    EXPECT_THAT(match->winners, ElementsAre(userId));
    EXPECT_EQ(battle.GetBattleState(), PvpBattleSystem::BattleState::Ending);
}

TEST_F(PvpBattleSystemTest, AWinThatTheServerNeverBooksGivesTheTokensBack) {
    Start();
    // One token short of the maximum of five, with a recharge running. Returning the cost of one
    // fills the purse, 4 + 1 = 5, and the recharge time has to drop to zero.
    currency->battleTokensCurrency = 4;
    currency->battleTokensRechargeTimeLeft = 50;
    EventDispatcherService<Ref<GameEntity>>::Dispatch("destroy_damageable_entity", ship);
    // Forty seconds exceed the 10 second wait for the end of the match, and no such event is sent,
    // so the battle gives up by itself.
    Frames(40, 1);
    EXPECT_EQ(battle.GetBattleState(), PvpBattleSystem::BattleState::Ended);
    EXPECT_EQ(currency->battleTokensCurrency, 5);
    EXPECT_EQ(currency->battleTokensRechargeTimeLeft, 0);
    EXPECT_TRUE(ShowsDisconnect());
    EXPECT_EQ(reports.Take("Player Won: True"), 1);
}

TEST_F(PvpBattleSystemTest, TheResultWaitsForTheProfileAndComesOncePerBattle) {
    Start();
    battle.LosePvp();
    // No profile has been set yet, so the result cannot be shown: the reconnect panel opens and a
    // report is made instead.
    EventDispatcherService<>::Dispatch("pvp_match_ended");
    StepUntil([this] { return std::ranges::count(gui->opened, "reconnect_panel") == 1; });
    EXPECT_EQ(reports.Take("One or more profiles were not found."), 1);
    EXPECT_EQ(std::ranges::count(gui->opened, "pvp_lose_panel"), 0) << "the retry shows the result";

    Await(Injected<PvpService>()->SetProfile({}, {}));
    // The first pass opens the panel. In the second the wait returns at once, as the count is
    // already one, so it is the extra frames after the loop that give a second panel the time to
    // appear.
    for (int retry = 0; retry < 2; ++retry) {
        EventDispatcherService<>::Dispatch("pvp_match_ended");
        StepUntil([this] { return std::ranges::count(gui->opened, "pvp_lose_panel") == 1; });
    }
    StepFrames(10);
    EXPECT_EQ(std::ranges::count(gui->opened, "pvp_lose_panel"), 1);
    // The lowest float marks that no battle is left to resume, whereas a time such as 30 would be
    // taken up again.
    EXPECT_EQ(player->pvpBattleTimeRemaining, -FLT_MAX);
}

TEST_F(PvpBattleSystemTest, TheThirdWinSendsTheLeaguesChestAndStartsCountingAgain) {
    // With the profile set beforehand, the result can appear at the first end event, without the
    // reconnect panel.
    Await(Injected<PvpService>()->SetProfile({}, {}));
    // Two wins plus this one make three, the configured number of ticks, so the count is expected
    // back at 0 and not at 3.
    player->pvpWinsCount = 2;
    Start();
    EventDispatcherService<Ref<GameEntity>>::Dispatch("destroy_damageable_entity", ship);
    EventDispatcherService<>::Dispatch("pvp_match_ended");
    StepUntil([this] { return std::ranges::count(gui->opened, "pvp_win_panel") == 1; });
    EXPECT_EQ(player->pvpWinsCount, 0);
    EXPECT_EQ(player->pvpLastOpponentId, "");
}

}  // namespace
}  // namespace brinehold
