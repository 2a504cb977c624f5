#pragma once

#include "data/queries/ICacheHandler.h"
#include "platform/async/Task.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DatabaseService;
class DataProviderSystem;
class PvpService;
struct GameConfig;
struct RuntimeCurrencyData;

/// The player's purse: gold (SC), gems (HC), plans, battle tokens and invasion tickets. Every change asks for a save.
/// Spending never refuses and stops at 0, so ask the matching `Has` first.
class RuntimeCurrencyDataService : public ICacheHandler, public virtual LifetimeOwner {
public:
    Ref<RuntimeCurrencyData> GetRuntimeCurrencyData();
    void ClearCache() override { record = nullptr; }
    Ref<GameConfig> gameConfig();

    void GainSC(int amount);
    void SpendSC(int amount);
    bool HasSC(int amount);

    void GainHC(int amount);
    void SpendHC(int amount);
    bool HasHC(int amount);

    void GainPlans(int amount);
    void SpendPlans(int amount);
    bool HasPlans(int amount);

    /// With `overflow` the balance may pass the maximum, as after a purchase or a refund.
    void GainBattleTokens(int amount, bool overflow = false);
    /// Waits for the server's time, by which tokens come back. If that never arrives, nothing is spent or called.
    Task<> SpendBattleTokens(int amount, Action<> successAction = {});
    bool HasBattleTokens(int amount);
    bool HasMaxBattleTokens();

    void GainInvasionTickets(int amount);
    /// Waits for the server's time, like `SpendBattleTokens`.
    Task<> SpendInvasionTickets(int amount, Action<> successAction = {});
    bool HasInvasionTickets(int amount);

private:
    struct Purse;

    void Gain(const Purse& purse, int amount);
    void Spend(const Purse& purse, int amount);
    void RequestSave();

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<CommandSystem> commandSystem;
    Injected<DatabaseService> database;
    Injected<PvpService> pvpService;
    Ref<RuntimeCurrencyData> record;
};

}  // namespace brinehold
