/*
 * Changes the player's balances in the cached currency record and requests a cloud save after each
 * change. Gold, gems and plans share Gain and Spend, steered by a Purse; battle tokens and
 * invasion tickets have caps and recharge timers and are handled on their own. Spending those two
 * waits for the server time, and the balance changes only in the callback. No spend refuses for
 * lack of funds, it stops at 0, so the matching Has question belongs before it.
 */
#include "data/runtime/RuntimeCurrencyDataService.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/base/LogWrapper.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/DataKeys.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/runtime/TaskEvents.h"
#include "data/store/DatabaseService.h"
#include "online/pvp/PvpService.h"
#include "platform/core/Numbers.h"

namespace brinehold {

/// One of the currencies that have no cap and that tasks count.
struct RuntimeCurrencyDataService::Purse {
    // The purses are static and belong to no record, so they hold a pointer to a member, which
    // Gain and Spend apply to the wallet they have just fetched.
    int RuntimeCurrencyData::*balance;
    const char* gainedLine;
    const char* spentLine;
    TaskType gained;
    TaskType spent;

    static const Purse Gold;
    static const Purse Gems;
    static const Purse Plans;
};

const RuntimeCurrencyDataService::Purse RuntimeCurrencyDataService::Purse::Gold = {
    &RuntimeCurrencyData::softCurrency, "[{0}] Gained {1} SC, current SC {2}", "[{0}] Spend {1} SC, current SC {2}",
    TaskType::GainGold, TaskType::SpendGold};
const RuntimeCurrencyDataService::Purse RuntimeCurrencyDataService::Purse::Gems = {
    &RuntimeCurrencyData::hardCurrency, "[{0}] Gained {1} HC, current HC {2}", "[{0}] Spend {1} HC, current HC {2}",
    TaskType::GainGems, TaskType::SpendGems};
const RuntimeCurrencyDataService::Purse RuntimeCurrencyDataService::Purse::Plans = {
    &RuntimeCurrencyData::plansCurrency, "[{0}] Gained {1} Plans, current Plans {2}",
    "[{0}] Spend {1} Plans, current Plans {2}", TaskType::GainPlans, TaskType::SpendPlans};

namespace {

constexpr char LogName[] = "RuntimeCurrencyDataService";

// Adds in 64 bits, saturates to int, and then keeps the result between 0 and the cap. The cap also
// cuts a balance that already stood above it: 12 with a change of -1 and a cap of 10 gives 10, not
// 11.
int Changed(int balance, std::int64_t change, int cap = std::numeric_limits<int>::max()) {
    return std::max(0, std::min(Numbers::SaturateToInt(balance + change), cap));
}

// The amount is widened before its sign is turned, since the smallest int has no positive
// counterpart. 5 reduced by 8 ends at 0.
int Reduced(int balance, std::int64_t amount, int cap = std::numeric_limits<int>::max()) {
    return Changed(balance, -amount, cap);
}

/// Starts the wait for the next unit, or brings the one that is running up to date.
void StampRecharge(float& timeLeft, DateTime& lastServerTime, int delay, DateTime serverTime) {
    // With 100 seconds left and a stamp 30 seconds old, 70 remain. The result may fall below 0, as
    // 20 left after 30 seconds gives -10; no unit is credited here. At 0 or below, the wait starts
    // again with the full delay.
    if (timeLeft > 0) {
        timeLeft -= static_cast<float>((serverTime - lastServerTime).TotalSeconds());
    } else {
        timeLeft = static_cast<float>(delay);
    }
    // Must follow the subtraction, which needs the old stamp, and must not be left out, or the
    // next call would take the same seconds off again.
    lastServerTime = serverTime;
}

/// Writes one of the wallet's debug lines: {0} this service, {1} the amount asked for, {2} the new balance.
void LogChange(const char* line, int amount, int balance) {
    LogWrapper::DebugLog(line, LogName, amount, balance);
}

}  // namespace

Ref<RuntimeCurrencyData> RuntimeCurrencyDataService::GetRuntimeCurrencyData() {
    if (!record) {
        record = database->Get<Ref<RuntimeCurrencyData>>(Constants::DB_KEY_CURRENCY_DATA);
    }
    return record;
}

Ref<GameConfig> RuntimeCurrencyDataService::gameConfig() {
    return dataProviderSystem->GetGameConfig();
}

void RuntimeCurrencyDataService::GainSC(int amount) {
    Gain(Purse::Gold, amount);
}

void RuntimeCurrencyDataService::SpendSC(int amount) {
    Spend(Purse::Gold, amount);
}

bool RuntimeCurrencyDataService::HasSC(int amount) {
    return GetRuntimeCurrencyData()->softCurrency >= amount;
}

void RuntimeCurrencyDataService::GainHC(int amount) {
    Gain(Purse::Gems, amount);
}

void RuntimeCurrencyDataService::SpendHC(int amount) {
    Spend(Purse::Gems, amount);
}

bool RuntimeCurrencyDataService::HasHC(int amount) {
    return GetRuntimeCurrencyData()->hardCurrency >= amount;
}

void RuntimeCurrencyDataService::GainPlans(int amount) {
    Gain(Purse::Plans, amount);
}

void RuntimeCurrencyDataService::SpendPlans(int amount) {
    Spend(Purse::Plans, amount);
}

bool RuntimeCurrencyDataService::HasPlans(int amount) {
    return GetRuntimeCurrencyData()->plansCurrency >= amount;
}

void RuntimeCurrencyDataService::GainBattleTokens(int amount, bool overflow) {
    int& tokens = GetRuntimeCurrencyData()->battleTokensCurrency;
    // With `overflow` the maximum is ignored: 9 tokens plus 5 under a maximum of 10 give 14, while
    // the capped way gives 10.
    tokens = overflow ? Numbers::SaturateToInt(std::int64_t{tokens} + amount)
                      : Changed(tokens, amount, gameConfig()->pvpMaxBattleTokens);
    LogChange("[{0}] Gained {1} Battle tokens, current Battle tokens {2}", amount, tokens);
    RequestSave();
}

Task<> RuntimeCurrencyDataService::SpendBattleTokens(int amount, Action<> successAction) {
    // Everything happens in the callback: until it runs, nothing is spent and `successAction` is
    // not called. The wallet is fetched inside it, so the change goes to the record that is
    // current when the time arrives.
    return pvpService->GetServerTime(Owner(this).Bind([this, amount, successAction](DateTime serverTime) {
        const Ref<RuntimeCurrencyData> wallet = GetRuntimeCurrencyData();
        int& tokens = wallet->battleTokensCurrency;
        // An overflow gain can leave more tokens than the maximum, so the cap is raised to the
        // present balance. With 14 tokens and a maximum of 10, spending 1 leaves 13; the plain
        // maximum would cut it to 10.
        tokens = Reduced(tokens, amount, std::max(gameConfig()->pvpMaxBattleTokens, tokens));
        LogChange("[{0}] Spend {1} Battle tokens, current Battle tokens {2}", amount, tokens);
        StampRecharge(wallet->battleTokensRechargeTimeLeft, wallet->battleTokensLastServerTime,
                      gameConfig()->pvpBattleTokenGenerationDelay, serverTime);
        RequestSave();
        // Comes last, so the action finds the new balance and the recharge timer in place.
        Invoke(successAction);
    }));
}

bool RuntimeCurrencyDataService::HasBattleTokens(int amount) {
    return GetRuntimeCurrencyData()->battleTokensCurrency >= amount;
}

bool RuntimeCurrencyDataService::HasMaxBattleTokens() {
    // A balance above the maximum counts as full too.
    return HasBattleTokens(gameConfig()->pvpMaxBattleTokens);
}

void RuntimeCurrencyDataService::GainInvasionTickets(int amount) {
    int& tickets = GetRuntimeCurrencyData()->invasionTicketCurrency;
    // Tickets have no overflow way: 4 plus 3 under a maximum of 5 give 5. The log line still names
    // 3 as the amount.
    tickets = Changed(tickets, amount, gameConfig()->fleetInvasionMaxTickets);
    LogChange("[{0}] Gained {1} Invasion Tickets, current Invasion Tickets {2}", amount, tickets);
    RequestSave();
}

Task<> RuntimeCurrencyDataService::SpendInvasionTickets(int amount, Action<> successAction) {
    return pvpService->GetServerTime(Owner(this).Bind([this, amount, successAction](DateTime serverTime) {
        const Ref<RuntimeCurrencyData> wallet = GetRuntimeCurrencyData();
        int& tickets = wallet->invasionTicketCurrency;
        // The plain maximum serves as the cap here, because GainInvasionTickets does not go beyond
        // it.
        tickets = Reduced(tickets, amount, gameConfig()->fleetInvasionMaxTickets);
        LogChange("[{0}] Spend {1} Invasion Tickets, current Invasion Tickets {2}", amount, tickets);
        StampRecharge(wallet->invasionTicketsRechargeTimeLeft, wallet->invasionTicketsLastServerTime,
                      gameConfig()->fleetInvasionTicketGenerationDelay, serverTime);
        RequestSave();
        Invoke(successAction);
    }));
}

bool RuntimeCurrencyDataService::HasInvasionTickets(int amount) {
    return GetRuntimeCurrencyData()->invasionTicketCurrency >= amount;
}

void RuntimeCurrencyDataService::Gain(const Purse& purse, int amount) {
    const Ref<RuntimeCurrencyData> wallet = GetRuntimeCurrencyData();
    // A reference into the record. `wallet` holds the record until the method ends, so the
    // reference stays good through the dispatch below.
    int& balance = (*wallet).*purse.balance;
    balance = Changed(balance, amount);
    // Sent after the balance is written, so whoever reacts to it reads the new one.
    TaskEvents::Dispatch(purse.gained, amount);
    LogChange(purse.gainedLine, amount, balance);
    RequestSave();
}

void RuntimeCurrencyDataService::Spend(const Purse& purse, int amount) {
    const Ref<RuntimeCurrencyData> wallet = GetRuntimeCurrencyData();
    int& balance = (*wallet).*purse.balance;
    balance = Reduced(balance, amount);
    // Tasks are told the amount asked for, which is the amount taken only if the balance covered
    // it: 8 asked for with 5 held leaves 0 and reports 8.
    TaskEvents::Dispatch(purse.spent, amount);
    LogChange(purse.spentLine, amount, balance);
    RequestSave();
}

void RuntimeCurrencyDataService::RequestSave() {
    // The save goes through the command system, and the type is the only field set for it. Callers
    // write their changes to the record before they call this, so that the save can include them.
    const auto save = MakeRef<CommandData>();
    save->type = Constants::COMMAND_TRIGGER_CLOUD_SAVE;
    commandSystem->Execute({}, save, nullptr);
}

}  // namespace brinehold
