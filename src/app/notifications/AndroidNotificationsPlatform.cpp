/*
 * Connects the game's notification interface to the platform's NotificationCenter.
 * AndroidGameNotification converts in both directions: ToRecord builds the record to send, and the
 * constructor rebuilds a notification from a delivered one. The platform object registers
 * channels, schedules and cancels by id, and raises NotificationReceived for each delivery it
 * hears of. It listens from construction until Dispose, and a channel should be registered before
 * notifications are created, since they take the default channel at that moment.
 */
#include "app/notifications/AndroidNotificationsPlatform.h"

#include "app/base/utils/Utils.h"
#include "app/notifications/GameNotificationChannel.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/notifications/NotificationCenter.h"

namespace brinehold {
namespace {

// Stands for "no badge" in the record, whose number field is a plain int. A badge of 0 is
// therefore a real value, and a badge of -1 would come back as empty.
constexpr int NoBadge = -1;

NotificationCenter& Center() {
    return Slot<NotificationCenter>();
}

}  // namespace

AndroidGameNotification::AndroidGameNotification(const SentNotification& delivered) {
    const LocalNotification& record = delivered.notification;
    // Keeping the delivered id means that scheduling this object again sends under the same id and
    // not a new one.
    Id = delivered.id;
    Group = delivered.channel;
    Title = record.title;
    Body = record.text;
    Data = record.intentData;
    // Mirrors value_or in ToRecord: an empty badge is sent as -1 and read back as empty, while 3
    // is sent and read back as 3.
    BadgeNumber = record.number == NoBadge ? std::nullopt : std::optional(record.number);
    ShouldAutoCancel = record.shouldAutoCancel;
    DeliveryTime = record.fireTime;
    SmallIcon = record.smallIcon;
    LargeIcon = record.largeIcon;
}

// The id and the channel are not part of the record; ScheduleNotification passes them to the
// center separately.
LocalNotification AndroidGameNotification::ToRecord() const {
    return {.title = Title,
            .text = Body,
            .intentData = Data,
            .number = BadgeNumber.value_or(NoBadge),
            .shouldAutoCancel = ShouldAutoCancel,
            .smallIcon = SmallIcon,
            .largeIcon = LargeIcon,
            .fireTime = DeliveryTime};
}

void AndroidNotificationCenterExtensions::Initialize() {
    Slot<AndroidNotificationCenterExtensions>().initialized = true;
}

bool AndroidNotificationCenterExtensions::AreNotificationsEnabled() {
    // Until Initialize has run, which the platform's constructor sees to, the answer is true
    // without asking the center.
    return !Slot<AndroidNotificationCenterExtensions>().initialized || Center().AreNotificationsEnabled();
}

bool AndroidNotificationCenterExtensions::AreNotificationsEnabled(std::string_view channelId) {
    return !Slot<AndroidNotificationCenterExtensions>().initialized || Center().AreNotificationsEnabled(channelId);
}

AndroidNotificationsPlatform::AndroidNotificationsPlatform() {
    // The lambda holds a bare pointer to this object, so Dispose has to run before the object is
    // destroyed. The same pointer is the key that Dispose removes the listener by.
    Center().received.Add(this, [this](const SentNotification& data) { OnLocalNotificationReceived(data); });
    AndroidNotificationCenterExtensions::Initialize();
}

void AndroidNotificationsPlatform::RegisterChannel(const GameNotificationChannel& channel) {
    // The first channel registered becomes the default and later ones leave it alone, so
    // registration order matters to CreateNotification.
    if (DefaultChannelId.empty()) {
        DefaultChannelId = channel.Id;
    }
    // Style and Privacy are passed on as their numeric values, so renumbering those enums changes
    // what the center receives.
    Center().RegisterChannel({.id = channel.Id,
                              .name = channel.Name,
                              .description = channel.Description,
                              .importance = static_cast<int>(channel.Style),
                              .canBypassDnd = channel.HighPriority,
                              .canShowBadge = channel.ShowsBadge,
                              .enableLights = channel.ShowLights,
                              .enableVibration = channel.Vibrates,
                              .vibrationPattern = {channel.VibrationPattern.begin(), channel.VibrationPattern.end()},
                              .lockScreenVisibility = static_cast<int>(channel.Privacy)});
}

Ref<IGameNotification> AndroidNotificationsPlatform::CreateNotification() {
    const auto notification = MakeRef<AndroidGameNotification>();
    notification->Group = DefaultChannelId;
    return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(const Ref<IGameNotification>& gameNotification) {
    Utils::ArgumentNotNull(static_cast<bool>(gameNotification), "gameNotification");
    // Null is checked above, so an empty result here means a notification of another type, which
    // is rejected with an exception before anything is sent.
    const auto notification = RefCast<AndroidGameNotification>(gameNotification);
    if (!notification) {
        throw InvalidOperationError("Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    }
    // The first scheduling has no id, so the center assigns one and it is stored. Scheduling the
    // same object again takes the first branch and reuses that id. The test is for presence, so an
    // id of 0 counts as set.
    if (notification->Id) {
        Center().SendWithId(notification->ToRecord(), notification->DeliveredChannel(), *notification->Id);
    } else {
        notification->Id = Center().Send(notification->ToRecord(), notification->DeliveredChannel());
    }
    notification->OnScheduled();
}

// Concerns notifications still waiting to be delivered; DismissNotification is for those already
// on display. Neither clears the Id in the notification object.
void AndroidNotificationsPlatform::CancelNotification(int notificationId) {
    Center().CancelScheduled(notificationId);
}

void AndroidNotificationsPlatform::DismissNotification(int notificationId) {
    Center().CancelDisplayed(notificationId);
}

void AndroidNotificationsPlatform::CancelAllScheduledNotifications() {
    Center().CancelAllScheduled();
}

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() {
    Center().CancelAllDisplayed();
}

Ref<IGameNotification> AndroidNotificationsPlatform::GetLastNotification() {
    // Null when no notification has been opened; otherwise each call builds a new object, so
    // changes to one returned earlier do not show up in the next.
    const std::optional<SentNotification>& opened = Center().LastOpened();
    return opened ? MakeRef<AndroidGameNotification>(*opened) : nullptr;
}

void AndroidNotificationsPlatform::Dispose() {
    Center().received.Remove(this);
}

void AndroidNotificationsPlatform::OnLocalNotificationReceived(const SentNotification& data) {
    NotificationReceived.Raise(MakeRef<AndroidGameNotification>(data));
}

}  // namespace brinehold
