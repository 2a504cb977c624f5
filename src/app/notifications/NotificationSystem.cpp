/*
 * Turns what the player is waiting for into local notices at the moment they leave. The analytics
 * service's session events drive it. When a session ends, the delivery times are worked out from
 * the ship, currency, config and fleet data, the notices are queued, and the manager is told that
 * focus is lost, which passes them to the device. A new session gives the focus back. Nothing is
 * queued unless the game has finished starting, which Receive() tracks in isGameLoaded.
 */
#include "app/notifications/NotificationSystem.h"

#include "analytics/service/IAnalyticsService.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/TimeService.h"
#include "app/notifications/GameNotificationsManager.h"
#include "app/session/ShipRepair.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/presentation/NotificationTemplateData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/OrderListComponent.h"
#include "framework/game/GameServices.h"
#include "island/grid/SceneSystem.h"
#include "online/fleet/FleetService.h"
#include "platform/async/Time.h"
#include "platform/widgets/Localization.h"
#include "sea/battles/FleetInvasionSystem.h"

namespace brinehold {
namespace {

/// Null where the next turn of the cycle is nothing to announce.
const char* InvasionTemplateFor(FleetInvasionState state) {
    // The notice names the change that comes next: during a cooldown the start of an invasion, and
    // during an invasion its end.
    switch (state) {
        case FleetInvasionState::InitialCooldown:
        case FleetInvasionState::Cooldown:
        case FleetInvasionState::CooldownWithReward:
            return Constants::NOTIFICATION_TEMPLATE_ID_FLEET_INVASION_STARTED;
        case FleetInvasionState::InvasionActive:
            return Constants::NOTIFICATION_TEMPLATE_ID_FLEET_INVASION_ENDED;
        default:
            return nullptr;
    }
}

}  // namespace

void NotificationSystem::Initialize() {
    const Ref<IAnalyticsService> analytics = GameServices::Analytics();
    analytics->OnSessionCreated.Add(sessionListeners, [this] { OnSessionCreated(); });
    analytics->OnSessionEnding.Add(sessionListeners, [this] { OnSessionEnding(); });

    manager = MakeRef<GameNotificationsManager>();
    // This mode includes the Queue flag, so the notices made in OnSessionEnding() wait until focus
    // is taken away.
    manager->mode = GameNotificationsManager::OperatingMode::QueueAndClear;
    manager->autoBadging = true;
    // The general channel comes first and so becomes the default. Fields not given here keep the
    // values of GameNotificationChannel, such as the Popup style.
    manager->Initialize({
        {CHANNEL_GENERAL_ID, "Brinehold", "General Brinehold notifications"},
        {CHANNEL_SHIP_UPGRADE_ID, "Ship Upgrade", "Ship upgrade complete notifications"},
        {CHANNEL_SHIP_HEALTH_ID, "Ship Health", "Ship health restored notifications"},
        {CHANNEL_PVP_TOKENS_ID, "PvP Battle Tokens", "PvP battle tokens replenished notifications"},
        {CHANNEL_FLEET_INVASION_ID, "Fleet Invasion", "Fleet Invasion event notifications"},
    });

    EventDispatcherService<>::Subscribe(this, Constants::EVENT_START_GAME_COMPLETED);
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_RELOAD_GAME);
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_RELOAD_LOGOUT_GAME);
}

void NotificationSystem::Execute() {
    manager->Execute();
}

void NotificationSystem::TearDown() {
    if (manager) {
        manager->TearDown();
    }
    sessionListeners.Renew();
    EventDispatcherService<>::Unsubscribe(this);
    // The reload's own event may come only after it has torn the systems down.
    isGameLoaded = false;
}

void NotificationSystem::Receive(const std::string& eventId) {
    // Of the three subscribed events only the completed start sets the flag. A reload or a logout
    // clears it until the next start completes.
    isGameLoaded = eventId == Constants::EVENT_START_GAME_COMPLETED;
}

bool NotificationSystem::AreNotificationsEnabled() const {
    return !manager || manager->Platform->AreNotificationsEnabled();
}

void NotificationSystem::OnSessionCreated() {
    manager->OnApplicationFocus(true);
}

void NotificationSystem::OnSessionEnding() {
    // Returns before the manager hears of it, so notices that the device holds from an earlier
    // departure are not cancelled here.
    if (!isGameLoaded) {
        return;
    }
    const DateTime now = Time::UtcNow();
    ScheduleShipHealth(now);
    ScheduleShipUpgrade(now);
    ScheduleBattleTokens(now);
    ScheduleReminders(now);
    ScheduleFleetInvasion();
    // Has to come last: losing focus hands the queue to the device, and a notice queued afterwards
    // would be cleared on the next return.
    manager->OnApplicationFocus(false);
}

void NotificationSystem::ScheduleNotification(const std::string& templateId, DateTime deliveryTime,
                                              const std::string& channelId) {
    const Ref<NotificationTemplateData> wording = dataProvider->GetNotificationTemplateData(templateId);
    if (!wording) {
        return;
    }
    // The texts are translated now, so the notice keeps the language in which it was queued.
    // Without a badge number here, the manager's own numbering can apply.
    ScheduleNotification(Localization::Translate(wording->titleKey), Localization::Translate(wording->bodyKey),
                         deliveryTime, channelId, std::nullopt, /*reschedule=*/false, wording->iconSmallKey,
                         wording->iconLargeKey);
}

void NotificationSystem::ScheduleNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                                              const std::string& channelId, std::optional<int> badgeNumber,
                                              bool reschedule, const std::string& smallIcon,
                                              const std::string& largeIcon) {
    const Ref<IGameNotification> notification = manager->CreateNotification();
    notification->Title = title;
    notification->Body = body;
    notification->Group = channelId;
    notification->DeliveryTime = deliveryTime;
    notification->SmallIcon = smallIcon;
    notification->LargeIcon = largeIcon;
    notification->BadgeNumber = badgeNumber;
    manager->ScheduleNotification(notification)->Reschedule = reschedule;
}

void NotificationSystem::ScheduleShipHealth(DateTime now) {
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    if (!ship) {
        return;
    }
    // With 300 points missing at 2 a second the wait is 150 seconds. A full ship gives 0 and gets
    // no notice, and a wait of exactly MIN_HEALTH_REGEN_TIME gets none either.
    const float seconds = GetShipHpRegenSeconds(runtimeShipDataService->GetShipMaxBoostedHp() - ship->CurrentHp);
    if (seconds > MIN_HEALTH_REGEN_TIME) {
        ScheduleNotification(Constants::NOTIFICATION_TEMPLATE_ID_SHIP_HEALTH, now.AddSeconds(seconds),
                             CHANNEL_SHIP_HEALTH_ID);
    }
}

void NotificationSystem::ScheduleShipUpgrade(DateTime now) {
    if (const float seconds = GetShipUpgradeTime(); seconds > 0) {
        ScheduleNotification(Constants::NOTIFICATION_TEMPLATE_ID_SHIP_UPGRADE, now.AddSeconds(seconds),
                             CHANNEL_SHIP_UPGRADE_ID);
    }
}

void NotificationSystem::ScheduleBattleTokens(DateTime now) {
    const Ref<RuntimeCurrencyData> purse = runtimeCurrencyDataService->GetRuntimeCurrencyData();
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    if (!purse || !config) {
        return;
    }
    // With a maximum of 5, 2 held, 100 seconds left and a delay of 600, there are 5 - 2 - 1 = 2
    // further tokens, and the purse is full after 100 + 2 * 600 = 1300 seconds. A full purse gives
    // -1, which takes one delay off, so the sum is not above 0 as long as the time left is at most
    // one delay.
    const int tokensAfterTheNext = config->pvpMaxBattleTokens - purse->battleTokensCurrency - NUMBER_ONE;
    const float seconds = purse->battleTokensRechargeTimeLeft +
                          static_cast<float>(config->pvpBattleTokenGenerationDelay * tokensAfterTheNext);
    if (seconds > 0) {
        ScheduleNotification(Constants::NOTIFICATION_TEMPLATE_ID_PVP_BATTLE_TOKENS, now.AddSeconds(seconds),
                             CHANNEL_PVP_TOKENS_ID);
    }
}

void NotificationSystem::ScheduleReminders(DateTime now) {
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    if (!config) {
        return;
    }
    // Intervals of 1 and 3 give notices one and three days after this departure. A later departure
    // replaces them, so the days count from the latest one.
    for (const int days : config->notificationReminderDayIntervals) {
        ScheduleNotification(Constants::NOTIFICATION_TEMPLATE_ID_GENERAL, now.AddDays(days), CHANNEL_GENERAL_ID);
    }
}

void NotificationSystem::ScheduleFleetInvasion() {
    const char* templateId = InvasionTemplateFor(fleetInvasionSystem->fleetInvasionState);
    const Ref<FleetData> fleet = fleetService->currentFleetData;
    if (!templateId || !fleet || !fleet->invasionData) {
        return;
    }
    // The same timestamp is the start or the end of an invasion, depending on the state. If it has
    // already passed, the manager drops the notice when focus is lost.
    const DateTime reset = TimeService::DateTimeUtcFromUnixTimeInSeconds(fleet->invasionData->invasionResetTs);
    ScheduleNotification(templateId, reset, CHANNEL_FLEET_INVASION_ID);
}

float NotificationSystem::GetShipHpRegenSeconds(float missing) const {
    const float hpPerSecond = ShipRepair::HpPerSecond();
    // Without a repair rate there is nothing to divide by, and the 0 returned instead is below the
    // caller's minimum, so no notice follows.
    return hpPerSecond > 0 ? missing / hpPerSecond : 0;
}

// The ship on the grid is asked first, and the saved ship object answers if there is none, or if
// its order is not running or has no time left. The saved time is not checked, so the result can
// be 0 or less, which ScheduleShipUpgrade() takes as nothing to announce.
float NotificationSystem::GetShipUpgradeTime() const {
    const Ref<GameEntity> ship = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP);
    if (ship && ship->hasOrderList()) {
        const OrderListComponent& order = ship->orderList();
        if (order.currentState == OrderListState::UnderCompletion && order.completionTime > 0) {
            return order.completionTime;
        }
    }
    const Ref<RuntimeGridObjectData> saved = ShipRepair::SavedShipObject();
    return saved && saved->currentOrderState == OrderListState::UnderCompletion ? saved->completionTime : 0;
}

}  // namespace brinehold
