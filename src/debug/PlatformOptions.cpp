/*
 * Turns each kind of local notification into a console button. Members pairs a message template
 * with its channel, and a press passes the pair to Schedule, which hands it to the
 * NotificationSystem with a time in the near future. No state is kept here.
 */
#include "debug/PlatformOptions.h"

#include "app/base/constants/TemplateIds.h"
#include "app/notifications/NotificationSystem.h"
#include "platform/async/Time.h"

namespace brinehold {

DebugMembers PlatformOptions::Members() {
    using M = DebugMember;
    // The button keeps the bare pointers and makes strings of them only when pressed, so the texts
    // must outlive this call, as constants do. The two fleet invasion buttons differ in template
    // but share one channel.
    const auto schedule = [](const char* name, const char* templateId, const char* channelId) {
        return M::Button(name, "Notifications", [templateId, channelId] { Schedule(templateId, channelId); });
    };
    return {
        schedule("ScheduleReminderNotification", Constants::NOTIFICATION_TEMPLATE_ID_GENERAL,
                 NotificationSystem::CHANNEL_GENERAL_ID),
        schedule("ScheduleShipHealthNotification", Constants::NOTIFICATION_TEMPLATE_ID_SHIP_HEALTH,
                 NotificationSystem::CHANNEL_SHIP_HEALTH_ID),
        schedule("ScheduleShipUpgradeNotification", Constants::NOTIFICATION_TEMPLATE_ID_SHIP_UPGRADE,
                 NotificationSystem::CHANNEL_SHIP_UPGRADE_ID),
        schedule("SchedulePvpBattleTokenNotification", Constants::NOTIFICATION_TEMPLATE_ID_PVP_BATTLE_TOKENS,
                 NotificationSystem::CHANNEL_PVP_TOKENS_ID),
        schedule("ScheduleFleetInvasionStartNotification", Constants::NOTIFICATION_TEMPLATE_ID_FLEET_INVASION_STARTED,
                 NotificationSystem::CHANNEL_FLEET_INVASION_ID),
        schedule("ScheduleFleetInvasionEndedNotification", Constants::NOTIFICATION_TEMPLATE_ID_FLEET_INVASION_ENDED,
                 NotificationSystem::CHANNEL_FLEET_INVASION_ID),
    };
}

void PlatformOptions::Schedule(const std::string& templateId, const std::string& channelId) {
    // The time is counted in UTC from the press, not from when the page was built: a press at
    // 12:00:00 asks for 12:00:30.
    Injected<NotificationSystem>()->ScheduleNotification(templateId, Time::UtcNow().AddSeconds(DELAY_SECONDS),
                                                         channelId);
}

}  // namespace brinehold
