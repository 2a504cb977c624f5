/*
 * Applies a stretch of elapsed time to the game's timers, changing the live records in place. Most
 * steps take the elapsed seconds and subtract them from a countdown, so calling one twice for the
 * same stretch counts it twice. The battle tokens and invasion tickets take the present time
 * instead and measure from the moment stored in their own record, which they then move forward.
 * The player's timers are passed in by the caller, while the other steps fetch their data
 * themselves.
 */
#include "app/session/ElapsedTime.h"

#include <algorithm>
#include <string>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/session/ShipRepair.h"
#include "commands/timed/TimedCommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/GameMatcher.h"
#include "entities/components/OrderListComponent.h"
#include "platform/core/Action.h"
#include "platform/core/Maths.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

namespace {

/// A currency that grows back by itself, one unit at a time.
struct Recharge {
    // A reference, because the gain changes the amount in the record and the loop has to see the
    // new value. The record must outlive this struct.
    const int& held;
    float& timeLeft;
    DateTime& lastServerTime;
    int maximum;
    int secondsPerUnit;
};

// With 100 seconds left, 1300 elapsed and 600 per unit, the time left becomes -1200. It gains one
// at -1200, one at -600 and one at 0, and stops with 600 left: three units, provided that the
// maximum is not reached first. A currency that is full on entry returns with nothing written. One
// that fills up in the loop drops the surplus time.
void RechargeUntil(DateTime now, const Recharge& recharge, const Action<>& gainOne) {
    if (recharge.held >= recharge.maximum) {
        return;
    }
    recharge.timeLeft -= static_cast<float>((now - recharge.lastServerTime).TotalSeconds());
    // Each gain saves the game, so the record must already say that this time has been counted.
    recharge.lastServerTime = now;
    while (recharge.timeLeft <= 0) {
        gainOne();
        if (recharge.held >= recharge.maximum) {
            return;
        }
        recharge.timeLeft += static_cast<float>(recharge.secondsPerUnit);
    }
}

}  // namespace

// There is no floor within a step: 3 seconds left less 5 gives -2, and the next call sets it to 0.
void ElapsedTime::ReduceChatPenalty(RuntimePlayerData& player, float seconds) {
    player.chatSpammingPenaltyTime = player.chatSpammingPenaltyTime > 0 ? player.chatSpammingPenaltyTime - seconds : 0;
}

void ElapsedTime::ReduceShopRefreshTimes(RuntimePlayerData& player, float seconds) {
    // Taken by reference, so the subtraction reaches the player's own map. These times may fall
    // below 0 and go on falling.
    for (auto& [tab, timeLeft] : player.shopTabsRefreshRemainingTimes) {
        timeLeft -= seconds;
    }
}

void ElapsedTime::ReduceDynamicTradeCooldown(RuntimePlayerData& player, float seconds) {
    if (player.dynamicTradeCooldown > 0) {
        // Stops at exactly 0: 10 seconds left less 25 gives 0, not -15.
        player.dynamicTradeCooldown = std::max(player.dynamicTradeCooldown - seconds, 0.0f);
    }
}

void ElapsedTime::ReduceTradeTimers(RuntimePlayerData& player, float seconds) {
    // Both timers may end below 0, as 10 less 25 gives -15, and are then left alone. Code that
    // asks whether one has run out has to accept negative values.
    if (player.blackMarketRemainingTime > 0) {
        player.blackMarketRemainingTime -= seconds;
    }
    if (player.tradeFleetRemainingTime > 0) {
        player.tradeFleetRemainingTime -= seconds;
    }
}

void ElapsedTime::ReduceTribesSpawnDelay(RuntimePlayerData& player, float seconds) {
    // The tribes set this wait after each convoy and each invasion, and only look whether it has run out, so without
    // this count the first convoy would be the last.
    if (player.tribesSpawnRemainingTime > 0) {
        player.tribesSpawnRemainingTime = std::max(player.tribesSpawnRemainingTime - seconds, 0.0f);
    }
}

// Call it only when the currency record and the game config are loaded, as both are read at once.
// The first three values of `tokens` refer into the record, so RechargeUntil() updates it
// directly.
void ElapsedTime::RechargeBattleTokens(DateTime now) {
    const Injected<RuntimeCurrencyDataService> currencies;
    const Ref<RuntimeCurrencyData> record = currencies->GetRuntimeCurrencyData();
    const Ref<GameConfig> config = Injected<DataProviderSystem>()->GetGameConfig();
    const Recharge tokens{record->battleTokensCurrency, record->battleTokensRechargeTimeLeft,
                          record->battleTokensLastServerTime, config->pvpMaxBattleTokens,
                          config->pvpBattleTokenGenerationDelay};
    RechargeUntil(now, tokens, [&currencies] {
        currencies->GainBattleTokens(1, /*overflow=*/false);
        AnalyticTracker::TrackGainBattleToken("timed", 1, "background");
    });
}

void ElapsedTime::RechargeInvasionTickets(DateTime now) {
    const Injected<RuntimeCurrencyDataService> currencies;
    const Ref<RuntimeCurrencyData> record = currencies->GetRuntimeCurrencyData();
    const Ref<GameConfig> config = Injected<DataProviderSystem>()->GetGameConfig();
    const Recharge tickets{record->invasionTicketCurrency, record->invasionTicketsRechargeTimeLeft,
                           record->invasionTicketsLastServerTime, config->fleetInvasionMaxTickets,
                           config->fleetInvasionTicketGenerationDelay};
    // Runs once for each ticket, so three tickets regained in one stretch send three analytics
    // events.
    RechargeUntil(now, tickets, [&currencies] {
        currencies->GainInvasionTickets(1);
        AnalyticTracker::TrackGainInvasionTicket("timed", 1, "background");
    });
}

void ElapsedTime::AdvanceOrderLists(float seconds) {
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(GameMatcher::OrderList)) {
        if (entity->orderList().currentState == OrderListComponent::States::UnderCompletion) {
            // Only the time is reduced here, and the order's state stays UnderCompletion even when
            // the time falls to 0 or below.
            entity->orderList().completionTime -= seconds;
        }
    }
}

void ElapsedTime::AdvanceTimedCommands(float seconds) {
    const Injected<TimedCommandSystem> timedCommands;
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(GameMatcher::TimedCommand)) {
        // The elapsed seconds are passed on, and the timed command system applies them to the
        // entity.
        timedCommands->SetTimedCommandComponent(entity, seconds);
    }
}

void ElapsedTime::RegenShipHp(float seconds) {
    const Ref<RuntimePlayerData> player = Injected<RuntimePlayerDataService>()->GetRuntimePlayerData();
    const Ref<LevelDetailsData> level = Injected<DataProviderSystem>()->GetLevelDetailsData(player->currentLevelId);
    // Without details for the player's current level, the failure is recorded and the ship's
    // health stays as it was.
    if (!level) {
        ErrorReporting::RecordException("[BGC] RegenShipHp - Null Level Details",
                                        "Unable to find level details for " + player->currentLevelId);
        return;
    }
    const Injected<RuntimeShipDataService> shipService;
    const Ref<RuntimeShipData> ship = shipService->GetRuntimeShipData();
    if (!ship) {
        ErrorReporting::RecordException("[BGC] RegenShipHp - Null Runtime Ship Data",
                                        "runtimeShipData is currently null!");
        return;
    }

    // NotificationSystem predicts the end of the repair from the same rate, so the notice and the
    // actual repair agree. With 80 points, 0.5 a second and 100 seconds, the sum is 130, which a
    // maximum of 100 cuts to 100. Health above the boosted maximum is brought down to it too.
    const float repair = ShipRepair::HpPerSecond() * seconds;
    ship->CurrentHp = Maths::Clamp(ship->CurrentHp + repair, 0.0f, shipService->GetShipMaxBoostedHp());
}

}  // namespace brinehold
