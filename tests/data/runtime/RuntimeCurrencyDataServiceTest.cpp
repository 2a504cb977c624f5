/*
 * Checks how the currency service changes the saved wallet, announces the changes, triggers cloud
 * saves and keeps the recharge timers. Gains and the spending of gold, gems and plans take effect
 * at once. Spending battle tokens or invasion tickets first asks the server for the time, and the
 * wallet changes only when the answer arrives. The fake server therefore keeps the callback, and a
 * test must call it to let such a spend finish.
 */
#include "data/runtime/RuntimeCurrencyDataService.h"

#include <limits>

#include "commands/dispatch/BaseCommand.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "island/grid/GridService.h"
#include "online/pvp/PvpService.h"
#include "platform/async/Tasks.h"
#include "platform/core/Variant.h"
#include "platform/inject/Container.h"
#include "support/EventRecorder.h"
#include "support/TablesTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

struct CountedSave : BaseCommand {
    void ExecuteHeadCommand(const CommandArguments&) override {}
    // The count goes up in the body step only, so one run of the command counts once.
    void ExecuteBodyCommand(const CommandArguments&) override { ++count; }
    void ExecuteTailCommand(const CommandArguments&) override {}

    int count = 0;
};

// Stands in for the server and lets the test choose when, and with what time, a request is
// answered.
struct SlowServer : PvpService {
    Task<> GetServerTime(Action<DateTime> successAction) override {
        // Only the latest callback is kept: answer one request before making the next, or the
        // first is lost. The returned task is complete although the callback has not run.
        answer = successAction;
        return Tasks::Completed();
    }

    Action<DateTime> answer;
};

class RuntimeCurrencyDataServiceTest : public TablesTest {
protected:
    RuntimeCurrencyDataServiceTest() {
        Container& container = Slot<Container>();
        container.BindSingle<CommandSystem>();
        container.BindSingle<GridService>();
        container.Override<PvpService>(server);
        container.Resolve<CommandSystem>()->AddCommand("TRIGGER_CLOUD_SAVE", saves);
        Store("currency_data", wallet);
        config->pvpMaxBattleTokens = 5;
        config->pvpBattleTokenGenerationDelay = 600;
        config->fleetInvasionMaxTickets = 3;
        config->fleetInvasionTicketGenerationDelay = 900;
    }

    const DateTime noon{2025, 6, 2, 12, 0, 0, DateTimeKind::Utc};
    const Ref<CountedSave> saves = MakeRef<CountedSave>();
    const Ref<SlowServer> server = MakeRef<SlowServer>();
    const Ref<RuntimeCurrencyData> wallet = MakeRef<RuntimeCurrencyData>();
    // Built before the constructor body binds the services and stores the wallet, so it must not
    // need them while it is being constructed.
    RuntimeCurrencyDataService currency;
};

TEST_F(RuntimeCurrencyDataServiceTest, EachChangeAnnouncesTheAmountAskedForAndSavesOnce) {
    EventRecorder<Variant> tasks({"event_GainGold", "event_SpendGold", "event_GainGems", "event_SpendGems",
                                  "event_GainPlans", "event_SpendPlans"});
    currency.GainSC(30);
    currency.SpendSC(50);
    currency.GainHC(9);
    currency.SpendHC(2);
    currency.GainPlans(4);
    currency.SpendPlans(1);

    // 30 gained and 50 spent stops at 0 and does not go negative.
    EXPECT_EQ(wallet->softCurrency, 0);
    EXPECT_FALSE(currency.HasSC(1));
    EXPECT_TRUE(currency.HasHC(7) && !currency.HasHC(8));
    EXPECT_TRUE(currency.HasPlans(3) && !currency.HasPlans(4));
    EXPECT_THAT(tasks.ids, ElementsAre("event_GainGold", "event_SpendGold", "event_GainGems", "event_SpendGems",
                                       "event_GainPlans", "event_SpendPlans"));
    // The event carries the 50 asked for, not the 30 that were there to take.
    EXPECT_EQ(tasks.values.at(1).As<int>(), 50);
    EXPECT_EQ(saves->count, 6);
}

TEST_F(RuntimeCurrencyDataServiceTest, AFortuneDoesNotWrapRoundToNothing) {
    wallet->softCurrency = std::numeric_limits<int>::max() - 1;
    currency.GainSC(10);
    // The sum would pass the largest int, so the balance stays at that limit.
    EXPECT_EQ(wallet->softCurrency, std::numeric_limits<int>::max());
}

TEST_F(RuntimeCurrencyDataServiceTest, OnlyTokensMayStayAboveTheirMaximum) {
    wallet->battleTokensCurrency = 4;
    currency.GainBattleTokens(3, false);
    // With false the gain is cut at the maximum: 4 + 3 gives 5, not 7.
    EXPECT_EQ(wallet->battleTokensCurrency, 5);
    EXPECT_TRUE(currency.HasMaxBattleTokens());
    currency.GainBattleTokens(2, true);
    currency.SpendBattleTokens(1);
    server->answer(noon);
    // With true the gain may pass the maximum, 5 + 2 = 7, and the spend then leaves 6 without
    // pulling it back to 5.
    EXPECT_EQ(wallet->battleTokensCurrency, 6);

    currency.GainInvasionTickets(10);
    EXPECT_EQ(wallet->invasionTicketCurrency, 3);
    wallet->invasionTicketCurrency = 7;
    currency.SpendInvasionTickets(1);
    server->answer(noon);
    // Tickets are cut to their maximum even after a spend: 7 - 1 = 6 becomes 3.
    EXPECT_EQ(wallet->invasionTicketCurrency, 3);
    EXPECT_EQ(wallet->invasionTicketsRechargeTimeLeft, 900);
    // Three gains and two answered spends make five saves.
    EXPECT_EQ(saves->count, 5);
}

TEST_F(RuntimeCurrencyDataServiceTest, ASpendWaitsForTheServerAndKeepsTheRechargeRunning) {
    wallet->battleTokensCurrency = 5;
    int savesAtSuccess = 0;
    currency.SpendBattleTokens(1, [&] { savesAtSuccess = saves->count; });
    // Nothing is taken before the server has answered, so all five tokens still count.
    EXPECT_TRUE(currency.HasBattleTokens(5));

    server->answer(noon);
    // The save has already run when the success callback is called.
    EXPECT_EQ(savesAtSuccess, 1);
    EXPECT_EQ(wallet->battleTokensRechargeTimeLeft, 600);

    currency.SpendBattleTokens(1);
    server->answer(noon.AddSeconds(50));
    EXPECT_EQ(wallet->battleTokensCurrency, 3);
    // The second spend must not restart the timer: 50 of the 600 seconds have passed, so 550 are
    // left.
    EXPECT_EQ(wallet->battleTokensRechargeTimeLeft, 550);
    EXPECT_EQ(wallet->battleTokensLastServerTime, noon.AddSeconds(50));
}

}  // namespace
}  // namespace brinehold
