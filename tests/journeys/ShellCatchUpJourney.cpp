/*
 * Lets time pass away from the game and checks that the countdowns in the save move on by the
 * length of the absence, and by no more. The tests write known times left straight into the
 * runtime records, let time go by with Away, Restart or Wait, and read the same fields back. After
 * a stay in the background the test asks for the server's time itself, whereas a restart does so
 * within its own start-up. Countdowns are in seconds and are mostly compared with a tolerance,
 * because frames go on passing while an answer is awaited.
 */
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "online/pvp/PvpService.h"
#include "platform/async/Task.h"
#include "platform/async/Time.h"
#include "platform/core/Ref.h"
#include "platform/core/TimeSpan.h"
#include "support/GameTest.h"

namespace brinehold {

namespace {

constexpr float Hour = 3600;

class ShellJourneyCatchUp : public GameTest {
protected:
    Ref<RuntimePlayerData> Record() { return Get<RuntimePlayerDataService>().GetRuntimePlayerData(); }
    Ref<RuntimeCurrencyData> Currency() { return Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData(); }
    Ref<GameConfig> Config() { return Get<DataProviderSystem>().GetGameConfig(); }

    // Returns once the request is done, so that the checks after it see what the answer changed.
    // The lambda refers to the local task, which outlives the wait.
    void AskServerForTime() {
        const Task<> request = Get<PvpService>().GetServerTime({});
        player.WaitUntil("the server's time", [&request] { return request.IsCompleted(); });
    }

    /// Leaves the player without tokens and tickets, each of which then takes this long to come back.
    void SpendEverything(int secondsEach) {
        // The limits go into the loaded configuration, so the expected counts do not hang on the
        // game's tables. With room for 5 tokens but 2 tickets, one absence can leave the first
        // below its maximum and the second at it.
        Config()->pvpMaxBattleTokens = 5;
        Config()->pvpBattleTokenGenerationDelay = secondsEach;
        Config()->fleetInvasionMaxTickets = 2;
        Config()->fleetInvasionTicketGenerationDelay = secondsEach;
        RuntimeCurrencyData& currency = *Currency();
        currency.battleTokensCurrency = currency.invasionTicketCurrency = 0;
        currency.battleTokensRechargeTimeLeft = currency.invasionTicketsRechargeTimeLeft = secondsEach;
        // The stamps are set to the present together with the times left, so that both start from
        // the same moment.
        currency.battleTokensLastServerTime = currency.invasionTicketsLastServerTime = Time::UtcNow();
    }
};

TEST_F(ShellJourneyCatchUp, AnHourInTheBackgroundIsCaughtUpOnce) {
    player.Step();
    SpendEverything(1000);
    Record()->chatSpammingPenaltyTime = 2 * Hour;
    Record()->shopTabsRefreshRemainingTimes["daily"] = 3 * Hour;
    Record()->tribesSpawnRemainingTime = 2 * Hour;
    const Ref<GameEntity> workshop = Contexts::sharedInstance().game.CreateEntity();
    workshop->AddOrderList({});
    workshop->orderList().currentState = OrderListComponent::States::UnderCompletion;
    workshop->orderList().completionTime = 4 * Hour;
    const Ref<GameEntity> well = Contexts::sharedInstance().game.CreateEntity();
    well->AddTimedCommand({.enabled = true, .remainingTime = 5 * Hour, .maxTime = 6 * Hour});

    player.Away(TimeSpan::FromHours(1));
    AskServerForTime();
    // The second answer comes with hardly any time gone since the first. Were the hour counted
    // again, 7200 s would fill the tokens to 5 instead of 3 and bring the chat penalty down to 0.
    AskServerForTime();

    // 3600 s at 1000 s each make 3 tokens and 600 s towards the fourth, so 400 s are left. The
    // tickets would come to 3 as well, but stop at their maximum of 2.
    EXPECT_EQ(Currency()->battleTokensCurrency, 3);
    EXPECT_NEAR(Currency()->battleTokensRechargeTimeLeft, 400, 5);
    EXPECT_EQ(Currency()->invasionTicketCurrency, 2);
    EXPECT_NEAR(Record()->chatSpammingPenaltyTime, Hour, 5);
    EXPECT_NEAR(Record()->shopTabsRefreshRemainingTimes["daily"], 2 * Hour, 5);
    EXPECT_NEAR(Record()->tribesSpawnRemainingTime, Hour, 5);
    EXPECT_NEAR(workshop->orderList().completionTime, 3 * Hour, 5);
    EXPECT_NEAR(well->timedCommand().remainingTime, 4 * Hour, 5);
}

TEST_F(ShellJourneyCatchUp, TimeThatWasPlayedIsNotCountedAgain) {
    SpendEverything(8);
    Record()->tribesSpawnRemainingTime = 30;
    player.Wait(10);
    AskServerForTime();

    // Ten seconds of play at 8 s each bring back one of either kind and take the wait from 30 to
    // 20. If the answer added the same 10 s again, there would be two of each and a wait of 10.
    EXPECT_EQ(Currency()->battleTokensCurrency, 1);
    EXPECT_EQ(Currency()->invasionTicketCurrency, 1);
    EXPECT_NEAR(Record()->tribesSpawnRemainingTime, 20, 1);
    // The wait stops when it runs out, rather than piling up a debt of convoys.
    player.Wait(25);
    // 20 s were left and 25 s have passed, so a countdown without a floor would read -5.
    EXPECT_EQ(Record()->tribesSpawnRemainingTime, 0);
}

// The start-up's own request for the time catches up the absence before the first frame: the wait for the next
// merchant shortens with it, as every other wait does.
TEST_F(ShellJourneyCatchUp, TheWaitForTheNextMerchantRunsWhileTheGameIsClosed) {
    player.Step();
    Record()->dynamicTradeCooldown = 2 * Hour;
    Get<DatabaseService>().Flush();

    player.Restart(TimeSpan::FromHours(1));

    // A tolerance of a minute leaves room for the time that passes during the start-up.
    EXPECT_NEAR(Record()->dynamicTradeCooldown, Hour, 60);
}

/// Puts a building that repairs the ship on the island as the start-up ends.
class Shipwright : public IEventListener<> {
public:
    void Receive(const std::string& /*eventId*/) override {
        Contexts::sharedInstance().game.CreateEntity()->AddHpRegeneration({.hpPerSecond = 0.002f});
    }
};

TEST(ShellJourney, TheIslandRepairsTheShipWhileTheGameIsClosed) {
    Shipwright shipwright;
    // The listener has to be in place before the start-up raises its event, hence the subscription
    // in prepare. Declared before the player, it is destroyed after it, so the pointer handed to
    // the dispatcher stays valid for the whole run.
    Player player({.prepare = [&] { EventDispatcherService<>::Subscribe(&shipwright, "start_game_completed"); }});
    player.Step();
    player.Get<RuntimeShipDataService>().GetRuntimeShipData()->CurrentHp = 1;
    player.Get<DatabaseService>().Flush();

    player.Restart(TimeSpan::FromHours(1));

    // From 1, an hour at 0.002 a second adds 7.2 and gives 8.2. To get past 8 more than 3500 of
    // the 3600 s must have been counted.
    EXPECT_GT(player.Get<RuntimeShipDataService>().GetRuntimeShipData()->CurrentHp, 8);
}

}  // namespace

}  // namespace brinehold
