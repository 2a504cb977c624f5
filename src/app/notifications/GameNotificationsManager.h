#pragma once

#include <vector>

#include "app/notifications/GameNotificationChannel.h"
#include "app/notifications/IGameNotificationsPlatform.h"

namespace brinehold {

struct PendingNotification {
    Ref<IGameNotification> Notification;
    bool Reschedule = false;
};

/// Holds the notices that the game asks for while it runs, and hands them to the device when it goes to the background.
/// On the way back it reports whether a notice opened the game. Its operations throw until it is initialised.
class GameNotificationsManager : public LifetimeOwner {
public:
    /// Flags, of which only `Queue` changes anything.
    enum class OperatingMode {
        NoQueue = 0,
        Queue = 1,
        ClearOnForegrounding = 2,
        QueueAndClear = 3,
        RescheduleAfterClearing = 4,
        QueueClearAndReschedule = 7,
    };

    /// A notice that is due sooner than this when the game is left is dropped.
    static constexpr TimeSpan MinimumNotificationTime{0, 0, 2};

    void Initialize(const std::vector<GameNotificationChannel>& channels);
    void Execute();
    void TearDown();
    void OnApplicationFocus(bool hasFocus);
    bool Initialized() const { return static_cast<bool>(Platform); }

    Ref<IGameNotification> CreateNotification();
    /// A notice without a delivery time does not wait in the queue.
    Ref<PendingNotification> ScheduleNotification(const Ref<IGameNotification>& notification);
    void CancelNotification(int id);
    void CancelAllNotifications();
    void DismissNotification(int id);
    void DismissAllNotifications();
    Ref<IGameNotification> GetLastNotification();

    OperatingMode mode = OperatingMode::QueueClearAndReschedule;
    /// Numbers the badges in the order of delivery, unless a notice has a number of its own.
    bool autoBadging = true;
    bool inForeground = true;
    Ref<IGameNotificationsPlatform> Platform;
    std::vector<Ref<PendingNotification>> PendingNotifications;
    /// Never raised: a notice that arrives while the game runs is only dismissed.
    Event<Ref<PendingNotification>> LocalNotificationDelivered;
    Event<Ref<PendingNotification>> LocalNotificationExpired;

private:
    void RequireInitialized() const;
    bool Queues() const;
    int NewId() const;
    void OnBackgrounding();
    void NumberBadges();
    void OnForegrounding();
    void OnNotificationReceived(const Ref<IGameNotification>& notification);
    void TryDismissNotification(const IGameNotification& notification);

    std::vector<int> openedNotificationIds;
};

}  // namespace brinehold
