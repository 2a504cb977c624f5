#pragma once

#include "platform/core/DateTime.h"

namespace brinehold {

struct RuntimePlayerData;

/// What the passing of time does to the player's state, be it one frame or a week away. Seconds may be negative, when
/// the server's clock has gone back.
namespace ElapsedTime {

void ReduceChatPenalty(RuntimePlayerData& player, float seconds);
void ReduceShopRefreshTimes(RuntimePlayerData& player, float seconds);
void ReduceDynamicTradeCooldown(RuntimePlayerData& player, float seconds);
/// The black market's and the trade fleet's. Each stops once it has run out, and keeps its overshoot.
void ReduceTradeTimers(RuntimePlayerData& player, float seconds);
/// The wait before the next tribe may put to sea. It stops at 0, where the next opening of the chart sends one out.
void ReduceTribesSpawnDelay(RuntimePlayerData& player, float seconds);

// These two count the time from their last synchronisation up to `now`. At the maximum they change nothing.
void RechargeBattleTokens(DateTime now);
void RechargeInvasionTickets(DateTime now);

void AdvanceOrderLists(float seconds);
void AdvanceTimedCommands(float seconds);
/// The ship is repaired on an island or on its own deck, but not at sea.
void RegenShipHp(float seconds);

}  // namespace ElapsedTime

}  // namespace brinehold
