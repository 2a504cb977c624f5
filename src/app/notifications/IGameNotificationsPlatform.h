#pragma once

#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// A notice to the player, whatever device shows it.
struct IGameNotification {
    virtual ~IGameNotification() = default;

    /// Whether the device has been given it.
    virtual bool Scheduled() const = 0;

    std::optional<int> Id;
    std::string Title;
    std::string Body;
    std::string Subtitle;
    std::string Data;
    /// The id of its channel.
    std::string Group;
    std::optional<int> BadgeNumber;
    bool ShouldAutoCancel = false;
    /// UTC. Without one it is delivered at once.
    std::optional<DateTime> DeliveryTime;
    std::string SmallIcon;
    std::string LargeIcon;
};

/// A device's way of showing notices while the game is not looked at.
class IGameNotificationsPlatform : public virtual LifetimeOwner {
public:
    virtual Ref<IGameNotification> CreateNotification() = 0;
    virtual void ScheduleNotification(const Ref<IGameNotification>& gameNotification) = 0;
    /// Cancelling is for what is still to come, and dismissing for what is in the tray.
    virtual void CancelNotification(int notificationId) = 0;
    virtual void DismissNotification(int notificationId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    /// The one that opened the game, if any did.
    virtual Ref<IGameNotification> GetLastNotification() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
    virtual bool AreNotificationsEnabled() = 0;
    virtual void Dispose() = 0;

    /// A notice has been delivered while the game runs.
    Event<Ref<IGameNotification>> NotificationReceived;
};

}  // namespace brinehold
