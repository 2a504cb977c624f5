/*
 * Credits the player with elapsed time, frame by frame while the game runs and in one step when a
 * server time arrives. Both paths hinge on `lastGameServerTime`: `AdvanceFrame` moves it along
 * with the clock, and `Synchronise` measures the gap between it and the given time and closes that
 * gap. The first `Execute` only starts the session; later ones advance the frame. A server time
 * may arrive before that first `Execute`, so `firstTick` changes what a catch-up does, and some
 * repair time is set aside for `StartSession`.
 */
#include "app/session/GameBackgroundCalculator.h"

#include <cmath>
#include <exception>
#include <utility>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "analytics/service/IAnalyticsService.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/TimeService.h"
#include "app/session/ElapsedTime.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/MissionSlotData.h"
#include "data/records/save/RuntimeChestMissionsProgressionData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "data/runtime/RuntimeChestMissionDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "framework/events/EventDispatcher.h"
#include "framework/game/GameServices.h"
#include "framework/persistence/IPersistencyService.h"
#include "online/pvp/PvpService.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/core/TimeSpan.h"
#include "server/cloud/CloudService.h"
#include "server/tasks/TaskExtensions.h"

namespace brinehold {

void GameBackgroundCalculator::Awake() {
    const Ref<IAnalyticsService> analytics = GameServices::Analytics();
    analytics->OnSessionEnding.Add(this, [this] { OnSessionEnding(); });
    analytics->OnSessionCreated.Add(this, [this] { OnSessionCreated(); });
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_CLOUD_SAVE_LOADED);
    EventDispatcherService<DateTime>::Subscribe(this, Constants::EVENT_ON_SERVER_TIME_RETURNED);
}

// `firstTick` is cleared before `StartSession` runs, so code reached from there already sees it as
// false. The first frame's delta time is not used, as the catch-up in `StartSession` measures by
// the clock.
void GameBackgroundCalculator::Execute() {
    if (std::exchange(firstTick, false)) {
        StartSession();
        return;
    }
    AdvanceFrame(Time::DeltaTime());
    if (std::exchange(canIncrementTotalPlayedTime, false)) {
        ++Injected<RuntimeProgressionDataService>()->GetRuntimeProgressionData()->totalPlayedTime;
    }
}

// The catch-up waits for the server's answer. If the request fails, the error is recorded and the
// timers stay as they were.
void GameBackgroundCalculator::Receive(const std::string& eventId) {
    if (eventId != Constants::EVENT_ON_CLOUD_SAVE_LOADED || !cloudService->IsAuthenticated()) {
        return;
    }
    const auto onTime = Owner(this).Bind([this](DateTime serverTime) { CatchUpOnResume(serverTime); });
    TaskExtensions::Await(this, Injected<PvpService>()->GetServerTime(onTime), {}, [](const std::exception& exception) {
        ErrorReporting::RecordException("[PvP] GetServerTime EVENT_ON_CLOUD_SAVE_LOADED Exception",
                                        Format("Exception: {0}", exception.what()));
    });
}

void GameBackgroundCalculator::Receive(const std::string& eventId, const DateTime& serverDateTime) {
    if (eventId == Constants::EVENT_ON_SERVER_TIME_RETURNED) {
        CatchUpOnResume(serverDateTime);
    }
}

// Sets the flag that lets `OnSessionCreated` send its event. A session created before any has
// ended sends nothing there, and `StartSession` reports the start instead.
void GameBackgroundCalculator::OnSessionEnding() {
    isPause = true;
    // The record is absent in the middle of a log-out.
    if (const Ref<RuntimePlayerData> player = playerService->GetRuntimePlayerData()) {
        player->lastSessionDate = timeService->GetServerTime();
    }
}

void GameBackgroundCalculator::OnSessionCreated() {
    if (isPause) {
        AnalyticTracker::SendStartEvent("midg");
    }
}

void GameBackgroundCalculator::StartSession() {
    SessionIndex = GameServices::DB()->GetInt("game_index", 0) + 1;
    AnalyticTracker::SendStartEvent("newg");
    if (cloudService->IsAuthenticated()) {
        CatchUpAtStart();
    }
    // The hull's limits are refreshed before the postponed repair, so that it works on a ship
    // whose `MaxHp` is up to date.
    UpdateShipStats();
    if (const std::optional<float> seconds = std::exchange(pendingRepairSeconds, std::nullopt)) {
        ElapsedTime::RegenShipHp(*seconds);
    }
    EventDispatcher::DispatchEvent(Constants::EVENT_GAME_BACKGROUND_CALCULATOR_SESSION_STARTED);
}

// Follows the ship's own level to its zone object and on to that object's stats. A missing link
// leaves the ship's limits as they are. The part bonus goes on top of the base value, so 100 with
// a bonus of 20 gives a `MaxHp` of 120, while `MaxHpCap` takes no bonus.
void GameBackgroundCalculator::UpdateShipStats() {
    const auto level = dataProvider->GetLevelDetailsData(playerService->GetRuntimePlayerData()->currentShipLevelId);
    const auto hull = level ? dataProvider->GetZoneObjectData(level->zoneObjectId) : nullptr;
    const auto stats = hull ? dataProvider->GetZoneObjectStatsData(hull->statsId) : nullptr;
    if (!stats) {
        return;
    }
    const Ref<RuntimeShipData> ship = shipService->GetRuntimeShipData();
    ship->MaxHpCap = stats->hpCap;
    ship->MaxHp = stats->hp + shipService->GetShipPartHPBonus();
}

void GameBackgroundCalculator::AdvanceFrame(float seconds) {
    // The clock moves first, because the stamp below is read from it. With the stamp renewed each
    // frame, the next `Synchronise` finds only the time since the last frame and not the whole
    // session.
    timeService->AddServerTime(seconds);
    const Ref<RuntimePlayerData> player = playerService->GetRuntimePlayerData();
    player->lastGameServerTime = timeService->GetServerTime();
    ElapsedTime::ReduceChatPenalty(*player, seconds);
    ElapsedTime::ReduceShopRefreshTimes(*player, seconds);
    ElapsedTime::ReduceTradeTimers(*player, seconds);
    ElapsedTime::ReduceTribesSpawnDelay(*player, seconds);

    // Time that is counted here must not be counted again at the next synchronisation.
    const TimeSpan played = TimeSpan::FromTicks(std::llround(double{seconds} * TimeSpan::TicksPerSecond));
    const Ref<RuntimeCurrencyData> currency = currencyService->GetRuntimeCurrencyData();
    // Each recharge gets its own last time plus this frame, not the clock, because its stamp can
    // lag behind while the player is at the maximum. With a stamp of 12:00:00 and a frame of half
    // a second, `now` is 12:00:00.5.
    ElapsedTime::RechargeBattleTokens(currency->battleTokensLastServerTime + played);
    ElapsedTime::RechargeInvasionTickets(currency->invasionTicketsLastServerTime + played);

    ElapsedTime::ReduceDynamicTradeCooldown(*player, seconds);
}

// Measures with the game's own copy of the clock. Tokens and tickets are not in the list because
// `Synchronise` has already recharged them.
void GameBackgroundCalculator::CatchUpAtStart() {
    const std::optional<float> elapsed = Synchronise(timeService->GetServerTime());
    if (!elapsed) {
        return;
    }
    const Ref<RuntimePlayerData> player = playerService->GetRuntimePlayerData();
    ElapsedTime::ReduceChatPenalty(*player, *elapsed);
    ElapsedTime::RegenShipHp(*elapsed);
    ElapsedTime::AdvanceOrderLists(*elapsed);
    ElapsedTime::ReduceShopRefreshTimes(*player, *elapsed);
    ElapsedTime::ReduceTradeTimers(*player, *elapsed);
    ElapsedTime::ReduceTribesSpawnDelay(*player, *elapsed);
    ElapsedTime::ReduceDynamicTradeCooldown(*player, *elapsed);
}

// Two events lead here, and both may fire for one absence. It is still counted once, as
// `Synchronise` moves the stamp each time: after 600 seconds away the first call gets 600, and a
// second call whose time is 1 second later gets 1.
void GameBackgroundCalculator::CatchUpOnResume(DateTime serverTime) {
    const std::optional<float> elapsed = Synchronise(serverTime);
    if (!elapsed) {
        return;
    }
    const Ref<RuntimePlayerData> player = playerService->GetRuntimePlayerData();
    ElapsedTime::ReduceChatPenalty(*player, *elapsed);
    ElapsedTime::AdvanceTimedCommands(*elapsed);
    RepairShipWhenPossible(*elapsed);
    if (firstTick) {
        // The start-up's own request for the time uses up the absence before the first frame and leaves none for
        // `CatchUpAtStart`, whose step this is; without it the wait for the next trade would stand still while away.
        ElapsedTime::ReduceDynamicTradeCooldown(*player, *elapsed);
    }
    ElapsedTime::AdvanceOrderLists(*elapsed);
    ElapsedTime::ReduceShopRefreshTimes(*player, *elapsed);
    ElapsedTime::ReduceTradeTimers(*player, *elapsed);
    ElapsedTime::ReduceTribesSpawnDelay(*player, *elapsed);
}

// The clock is set even when there is no usable stamp to measure from. `AdvanceFrame` then writes
// the first stamp.
std::optional<float> GameBackgroundCalculator::Synchronise(DateTime serverTime) {
    timeService->SetServerTime(serverTime);
    const Ref<RuntimePlayerData> player = playerService->GetRuntimePlayerData();
    if (!player || player->lastGameServerTime == DateTime::MinValue()) {
        return std::nullopt;
    }
    // The exchange hands back the old stamp while storing the new one. A stamp of 10:00:00 and a
    // server time of 10:05:00 give 300 seconds; a server time before the stamp gives a negative
    // number, which the callers pass on.
    const TimeSpan elapsed = serverTime - std::exchange(player->lastGameServerTime, serverTime);
    ElapsedTime::RechargeBattleTokens(serverTime);
    ElapsedTime::RechargeInvasionTickets(serverTime);
    return static_cast<float>(elapsed.TotalSeconds());
}

// Looks at the level the player is in, not the ship's. On an island before the first tick the
// seconds add up for `StartSession`: 120 from one catch-up and 5 from the next make 125. In any
// other case, an unknown level included, the repair runs at once.
void GameBackgroundCalculator::RepairShipWhenPossible(float seconds) {
    const auto level = dataProvider->GetLevelDetailsData(playerService->GetRuntimePlayerData()->currentLevelId);
    if (firstTick && level && level->isIsland) {
        pendingRepairSeconds = pendingRepairSeconds.value_or(0) + seconds;
    } else {
        ElapsedTime::RegenShipHp(seconds);
    }
}

void GameBackgroundCalculator::UpdateMissionTimers(float elapsedSeconds, DateTime serverTime) {
    const Ref<RuntimeChestMissionsProgressionData> missions =
        Injected<RuntimeChestMissionDataService>()->GetRuntimeChestMissionData();
    if (!missions) {
        return;
    }
    missions->chestMissionsLastServerTime = serverTime;
    for (const auto& [type, slot] : missions->slots) {
        if (slot->CurrentMissionState != MissionState::Cooldown) {
            continue;
        }
        slot->remainingCooldownTime -= elapsedSeconds;
        if (slot->remainingCooldownTime <= 0) {
            EventDispatcherService<MissionType>::Dispatch(Constants::EVENT_MISSION_COOLDOWN_COMPLETE, type);
        }
    }
}

}  // namespace brinehold
