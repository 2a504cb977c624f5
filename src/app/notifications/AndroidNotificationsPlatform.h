#pragma once

#include <string>
#include <string_view>

#include "app/notifications/IGameNotificationsPlatform.h"

namespace brinehold {

struct GameNotificationChannel;
struct LocalNotification;
struct SentNotification;

/// A notice that converts to and from the notification centre's record, which has no subtitle.
class AndroidGameNotification : public IGameNotification {
public:
    AndroidGameNotification() = default;
    explicit AndroidGameNotification(const SentNotification& delivered);

    bool Scheduled() const override { return scheduled; }
    void OnScheduled() { scheduled = true; }
    const std::string& DeliveredChannel() const { return Group; }
    LocalNotification ToRecord() const;

private:
    bool scheduled = false;
};

/// Asks the device whether the player allows notifications. Until it is initialised the answer is yes.
class AndroidNotificationCenterExtensions {
public:
    static void Initialize();
    static bool AreNotificationsEnabled();
    static bool AreNotificationsEnabled(std::string_view channelId);

private:
    bool initialized = false;
};

/// Sends notices through the device's notification centre, on channels.
class AndroidNotificationsPlatform : public IGameNotificationsPlatform {
public:
    AndroidNotificationsPlatform();

    /// The first channel becomes the default one.
    void RegisterChannel(const GameNotificationChannel& channel);

    Ref<IGameNotification> CreateNotification() override;
    void ScheduleNotification(const Ref<IGameNotification>& gameNotification) override;
    void CancelNotification(int notificationId) override;
    void DismissNotification(int notificationId) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    Ref<IGameNotification> GetLastNotification() override;
    void OnForeground() override {}
    void OnBackground() override {}
    bool AreNotificationsEnabled() override { return AndroidNotificationCenterExtensions::AreNotificationsEnabled(); }
    void Dispose() override;

    std::string DefaultChannelId;

private:
    void OnLocalNotificationReceived(const SentNotification& data);
};

}  // namespace brinehold
