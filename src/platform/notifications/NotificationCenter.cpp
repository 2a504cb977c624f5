/*
 * Holds notifications in a list sorted by due time and, on the frame loop's update, moves those
 * that are due to the tray, shows a toast and raises received. Permission and channel are checked
 * at that moment, not on sending, so a notification whose channel is off or unregistered by then
 * is dropped.
 */
#include "platform/notifications/NotificationCenter.h"

#include <algorithm>

#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Lists.h"

namespace brinehold {
namespace {

auto HasId(int id) {
    return [id](const SentNotification& sent) { return sent.id == id; };
}

DateTime DueTime(const SentNotification& sent) {
    return sent.notification.fireTime.value_or(DateTime::MinValue());
}

}  // namespace

NotificationCenter::NotificationCenter() {
    Slot<FrameLoop>().On(FramePhase::Update, this, [this] { DeliverDue(); });
}

bool NotificationCenter::AreNotificationsEnabled(std::string_view channelId) const {
    const auto channel = channels.find(channelId);
    return allowed && channel != channels.end() && channel->second.importance > 0;
}

int NotificationCenter::Send(const LocalNotification& notification, const std::string& channelId) {
    // Takes the lowest id that is free in both lists: with 1 and 3 in use, it gives 2.
    int id = 1;
    while (Lists::Any(scheduled, HasId(id)) || Lists::Any(displayed, HasId(id))) {
        ++id;
    }
    SendWithId(notification, channelId, id);
    return id;
}

void NotificationCenter::SendWithId(const LocalNotification& notification, const std::string& channelId, int id) {
    // Copied first, as the argument may refer to an entry that CancelScheduled erases.
    const SentNotification sent{id, channelId, notification};
    CancelScheduled(id);
    // The upper bound puts it after those due at the same time, which keeps the order of sending.
    scheduled.insert(std::ranges::upper_bound(scheduled, DueTime(sent), {}, DueTime), sent);
}

void NotificationCenter::CancelScheduled(int id) {
    std::erase_if(scheduled, HasId(id));
}

void NotificationCenter::CancelDisplayed(int id) {
    std::erase_if(displayed, HasId(id));
}

void NotificationCenter::Open(int id) {
    const SentNotification* opened = Lists::TryFind(displayed, HasId(id));
    if (!opened) {
        return;
    }
    // Copied, since CancelDisplayed leaves the pointer dangling.
    lastOpened = *opened;
    if (opened->notification.shouldAutoCancel) {
        CancelDisplayed(id);
    }
}

void NotificationCenter::DeliverDue() {
    while (!scheduled.empty() && DueTime(scheduled.front()) <= Time::UtcNow()) {
        // Copied and erased before received is raised, as a handler may change the schedule.
        const SentNotification due = scheduled.front();
        scheduled.erase(scheduled.begin());
        if (!AreNotificationsEnabled(due.channel)) {
            continue;
        }
        CancelDisplayed(due.id);
        displayed.push_back(due);
        const LocalNotification& content = due.notification;
        toasts.Show({content.title, content.text, content.largeIcon.empty() ? content.smallIcon : content.largeIcon});
        received.Raise(due);
    }
}

}  // namespace brinehold
