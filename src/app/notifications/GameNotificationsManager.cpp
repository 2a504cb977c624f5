/*
 * Keeps a queue of the game's notices in memory and gives them to the device when the game loses
 * focus. Initialize() must come first, as it sets the Platform that the other operations go
 * through. While the game runs, Execute() takes out the queued notices whose time has passed. On
 * leaving, OnBackgrounding() drops what is nearly due, numbers the badges and schedules the rest.
 * Gaining focus empties the queue and sends an analytics event that tells an opening through a
 * notice from a normal one.
 */
#include "app/notifications/GameNotificationsManager.h"

#include <cmath>
#include <limits>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/notifications/AndroidNotificationsPlatform.h"
#include "platform/async/Time.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"

namespace brinehold {
namespace {

auto HasId(int id) {
    return [id](const Ref<PendingNotification>& pending) { return pending->Notification->Id == id; };
}

// A notice without a delivery time is never due, and one due exactly at `time` does not count as
// before it.
bool IsDueBefore(const IGameNotification& notification, DateTime time) {
    return notification.DeliveryTime && *notification.DeliveryTime < time;
}

bool HasBadge(const Ref<PendingNotification>& pending) {
    return pending->Notification->BadgeNumber.has_value();
}

}  // namespace

void GameNotificationsManager::Initialize(const std::vector<GameNotificationChannel>& channels) {
    if (Initialized()) {
        throw InvalidOperationError("NotificationsManager already initialized.");
    }
    const auto device = MakeRef<AndroidNotificationsPlatform>();
    for (const GameNotificationChannel& channel : channels) {
        device->RegisterChannel(channel);
    }
    // Set only after the channels are registered, so a throw from there leaves the manager
    // uninitialised. OnForegrounding() below needs it in place.
    Platform = device;
    Platform->NotificationReceived.Add(
        this, [this](const Ref<IGameNotification>& received) { OnNotificationReceived(received); });
    OnForegrounding();
}

void GameNotificationsManager::Execute() {
    if (!Queues() || PendingNotifications.empty()) {
        return;
    }
    const DateTime now = Time::UtcNow();
    // A listener of LocalNotificationExpired may change the queue during the walk, so the walk
    // uses a copy, and a notice must still be in the queue for its expiry to be raised.
    const std::vector lastToFirst(PendingNotifications.rbegin(), PendingNotifications.rend());
    for (const Ref<PendingNotification>& pending : lastToFirst) {
        if (IsDueBefore(*pending->Notification, now) && Lists::RemoveFirst(PendingNotifications, pending)) {
            LocalNotificationExpired.Raise(pending);
        }
    }
}

// Platform stays set afterwards, so a second Initialize() on the same manager throws.
void GameNotificationsManager::TearDown() {
    if (Platform) {
        Platform->NotificationReceived.Remove(this);
        Platform->Dispose();
    }
    inForeground = false;
}

void GameNotificationsManager::OnApplicationFocus(bool hasFocus) {
    if (!Initialized()) {
        return;
    }
    inForeground = hasFocus;
    if (hasFocus) {
        OnForegrounding();
    } else {
        OnBackgrounding();
    }
}

Ref<IGameNotification> GameNotificationsManager::CreateNotification() {
    RequireInitialized();
    return Platform->CreateNotification();
}

Ref<PendingNotification> GameNotificationsManager::ScheduleNotification(const Ref<IGameNotification>& notification) {
    RequireInitialized();
    if (!notification) {
        return nullptr;
    }
    // A queued notice needs its id now, so that CancelNotification() can find it before the game
    // is left. An id of 0 counts as given.
    if (!Queues() || !notification->DeliveryTime) {
        Platform->ScheduleNotification(notification);
    } else if (!notification->Id) {
        notification->Id = NewId();
    }
    PendingNotifications.push_back(MakeRef<PendingNotification>(PendingNotification{.Notification = notification}));
    return PendingNotifications.back();
}

void GameNotificationsManager::CancelNotification(int id) {
    RequireInitialized();
    // The notice may wait in the queue or be on the device already, so both are told.
    Platform->CancelNotification(id);
    Lists::RemoveFirstIf(PendingNotifications, HasId(id));
}

void GameNotificationsManager::CancelAllNotifications() {
    RequireInitialized();
    Platform->CancelAllScheduledNotifications();
    PendingNotifications.clear();
}

void GameNotificationsManager::DismissNotification(int id) {
    RequireInitialized();
    Platform->DismissNotification(id);
}

void GameNotificationsManager::DismissAllNotifications() {
    RequireInitialized();
    Platform->DismissAllDisplayedNotifications();
}

Ref<IGameNotification> GameNotificationsManager::GetLastNotification() {
    RequireInitialized();
    return Platform->GetLastNotification();
}

void GameNotificationsManager::RequireInitialized() const {
    if (!Initialized()) {
        throw InvalidOperationError("Must call Initialize() first.");
    }
}

bool GameNotificationsManager::Queues() const {
    // Tests one bit: QueueClearAndReschedule is 7, and 7 & 1 = 1, so it queues, while
    // RescheduleAfterClearing is 4, and 4 & 1 = 0, so it does not.
    return (static_cast<int>(mode) & static_cast<int>(OperatingMode::Queue)) != 0;
}

int GameNotificationsManager::NewId() const {
    // The mask keeps the id from being negative and lets it wrap: after 2147483647 the next
    // candidate is 0.
    const auto toId = [](std::size_t hash) { return static_cast<int>(hash & std::numeric_limits<int>::max()); };
    std::size_t hash = std::hash<std::string>()(Time::UtcNow().ToString("yyMMddHHmmssffffff"));
    // Notices that are queued within one tick of the clock start from the same hash.
    while (Lists::Any(PendingNotifications, HasId(toId(hash)))) {
        ++hash;
    }
    return toId(hash);
}

void GameNotificationsManager::OnBackgrounding() {
    Platform->OnBackground();
    if (!Queues()) {
        return;
    }
    // At 12:00:00, a notice for 12:00:01 is erased and one for 12:00:02 stays. No expiry event is
    // raised for those erased here.
    const DateTime earliest = Time::UtcNow() + MinimumNotificationTime;
    std::erase_if(PendingNotifications, [&](const Ref<PendingNotification>& pending) {
        return !pending->Notification->Scheduled() && IsDueBefore(*pending->Notification, earliest);
    });
    // A single notice with a number of its own turns the numbering off for all. The numbers have
    // to be set before the notices are scheduled below.
    const bool numbersBadges = autoBadging && !Lists::Any(PendingNotifications, HasBadge);
    if (numbersBadges) {
        NumberBadges();
    }

    // The new set replaces what the device still holds from the last time that the game was left.
    Platform->CancelAllScheduledNotifications();
    for (auto pending = PendingNotifications.rbegin(); pending != PendingNotifications.rend(); ++pending) {
        const Ref<IGameNotification>& notification = (*pending)->Notification;
        if (!notification->Scheduled()) {
            Platform->ScheduleNotification(notification);
        }
        if (numbersBadges) {
            // Cleared after the handover, or HasBadge would later take it for a number that the
            // game chose.
            notification->BadgeNumber.reset();
        }
    }
}

// Sorts the queue itself, with undated notices last and unnumbered. Notices for 18:00, 09:00 and
// 12:00 on one day get 3, 1 and 2.
void GameNotificationsManager::NumberBadges() {
    PendingNotifications = Lists::OrderBy(PendingNotifications, [](const Ref<PendingNotification>& pending) {
        return pending->Notification->DeliveryTime.value_or(DateTime::MaxValue());
    });
    int badgeNumber = 0;
    for (const Ref<PendingNotification>& pending : PendingNotifications) {
        IGameNotification& notification = *pending->Notification;
        if (notification.DeliveryTime && !notification.Scheduled()) {
            notification.BadgeNumber = ++badgeNumber;
        }
    }
}

void GameNotificationsManager::OnForegrounding() {
    PendingNotifications.clear();
    Platform->OnForeground();

    const Ref<IGameNotification> last = GetLastNotification();
    // An id that was counted before is treated as a normal opening, so one notice is not reported
    // twice in this manager's life.
    if (!last || !last->Id || Lists::Contains(openedNotificationIds, *last->Id)) {
        AnalyticTracker::SendNotificationOpenEvent("normal", "", "", 0);
        return;
    }
    openedNotificationIds.push_back(*last->Id);
    TryDismissNotification(*last);
    // Whole seconds from delivery to opening: 90.7 becomes 90.
    const double delay = last->DeliveryTime ? std::trunc((Time::UtcNow() - *last->DeliveryTime).TotalSeconds()) : 0;
    AnalyticTracker::SendNotificationOpenEvent("notification", last->Group, ToText(*last->Id),
                                               static_cast<float>(delay));
}

void GameNotificationsManager::OnNotificationReceived(const Ref<IGameNotification>& notification) {
    if (notification->Id) {
        TryDismissNotification(*notification);
    }
}

// A failed dismissal is recorded and goes no further, so OnForegrounding() still sends its
// analytics event.
void GameNotificationsManager::TryDismissNotification(const IGameNotification& notification) {
    try {
        DismissNotification(notification.Id.value());
    } catch (const std::exception& error) {
        ErrorReporting::RecordException(
            "Notification Manager",
            Format("TryDismissNotification - Failed to dismiss notification: channel: {0} - ex: {1}",
                   notification.Group, error.what()));
    }
}

}  // namespace brinehold
