#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/notifications/NotificationToasts.h"

namespace brinehold {

/// A kind of notification, which a device lets the player switch off by itself.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// At 0 its notifications are never shown.
    int importance = 3;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPattern;
    int lockScreenVisibility = 0;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string intentData;
    /// The number on the application's badge; -1 for none.
    int number = -1;
    /// Whether opening it takes it off the tray.
    bool shouldAutoCancel = false;
    /// The names of sprites.
    std::string smallIcon;
    std::string largeIcon;
    /// UTC. Without one it is due at once.
    std::optional<DateTime> fireTime;
};

/// A notification that has been handed over.
struct SentNotification {
    int id = 0;
    std::string channel;
    LocalNotification notification;
};

/// The device's local notifications, reached as `Slot<NotificationCenter>()`. It keeps the schedule for as long as the
/// application lives; what falls due goes to the tray and is shown as a toast.
class NotificationCenter : public LifetimeOwner {
public:
    NotificationCenter();

    /// Replaces a channel of the same id.
    void RegisterChannel(const NotificationChannel& channel) { channels.insert_or_assign(channel.id, channel); }
    bool AreNotificationsEnabled() const { return allowed; }
    bool AreNotificationsEnabled(std::string_view channelId) const;

    /// Returns the id that it was given.
    int Send(const LocalNotification& notification, const std::string& channelId);
    /// Replaces a scheduled notification of the same id.
    void SendWithId(const LocalNotification& notification, const std::string& channelId, int id);
    void CancelScheduled(int id);
    void CancelAllScheduled() { scheduled.clear(); }
    void CancelDisplayed(int id);
    void CancelAllDisplayed() { displayed.clear(); }

    /// Earliest first.
    const std::vector<SentNotification>& Scheduled() const { return scheduled; }
    const std::vector<SentNotification>& Displayed() const { return displayed; }
    /// Stands for the player's tap on a notification in the tray.
    void Open(int id);
    const std::optional<SentNotification>& LastOpened() const { return lastOpened; }

    Event<const SentNotification&> received;
    /// The player's permission.
    bool allowed = true;

private:
    void DeliverDue();

    std::map<std::string, NotificationChannel, std::less<>> channels;
    std::vector<SentNotification> scheduled;
    std::vector<SentNotification> displayed;
    std::optional<SentNotification> lastOpened;
    NotificationToasts toasts;
};

}  // namespace brinehold
