#include "debug/PlatformOptions.h"

#include "app/notifications/NotificationSystem.h"
#include "platform/async/Time.h"

namespace brinehold {

DebugMembers PlatformOptions::Members() {
    using M = DebugMember;
    const auto schedule = [](const char* name, const char* templateId, const char* channelId) {
        return M::Button(name, "Notifications", [templateId, channelId] { Schedule(templateId, channelId); });
    };
    return {
        schedule("ScheduleReminderNotification", "general", "bh_general_channel_0"),
        schedule("ScheduleShipHealthNotification", "ship_health", "bh_ship_health_channel_2"),
        schedule("ScheduleShipUpgradeNotification", "ship_upgrade", "bh_ship_upgrade_channel_1"),
        schedule("SchedulePvpBattleTokenNotification", "pvp_battle_tokens", "bh_pvp_tokens_channel_3"),
        schedule("ScheduleFleetInvasionStartNotification", "fleet_invasion_started", "bh_fleet_invasion_channel_3"),
        schedule("ScheduleFleetInvasionEndedNotification", "fleet_invasion_ended", "bh_fleet_invasion_channel_3"),
    };
}

void PlatformOptions::Schedule(const std::string& templateId, const std::string& channelId) {
    Injected<NotificationSystem>()->ScheduleNotification(templateId, Time::UtcNow().AddSeconds(DELAY_SECONDS),
                                                         channelId);
}

}  // namespace brinehold
