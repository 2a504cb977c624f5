/*
 * Queues task progress as toasts and releases them at a limited rate. Each task update is either
 * sent at once, when its task was the last one shown, or stored under its task id until Execute
 * takes the oldest id, merges what waits for it and dispatches the result. The id queue and the
 * map of waiting toasts must always hold the same ids. Level changes switch the silent status on
 * and off, and the list of sent ids decides whether a toast counts as new.
 */
#include "progression/toasts/HudNotificationSystem.h"

#include <algorithm>
#include <sstream>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "platform/async/Time.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"

namespace brinehold {

std::string QuestNotification::ToString() const {
    std::ostringstream text;
    text << "id: " << id << "\nsprite: " << (sprite ? "yes" : "none") << "\ntitle: " << title << "\ncompletedSteps:";
    for (const int step : completedSteps) {
        text << ' ' << step;
    }
    text << "\ntotalSteps: " << totalSteps << "\nisNew: " << isNew << "\nIsComplete: " << IsComplete();
    return text.str();
}

void HudNotificationSystem::Initialize() {
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_AFTER_LOAD_LEVEL);
    EventDispatcherService<TaskUpdatedEventData>::Subscribe(this, Constants::EVENT_TASK_UPDATED);
    EventDispatcherService<bool>::Subscribe(this, Constants::EVENT_CHAPTER_SYSTEM_INITIALIZED);
    status = SystemStatus::Idle;
    chaptersSetUp = false;
}

void HudNotificationSystem::TearDown() {
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<TaskUpdatedEventData>::Unsubscribe(this);
    EventDispatcherService<bool>::Unsubscribe(this);
}

void HudNotificationSystem::Receive(const std::string& /*eventId*/, const bool& /*value*/) {
    chaptersSetUp = true;
}

void HudNotificationSystem::Receive(const std::string& /*eventId*/, const std::string& /*levelId*/) {
    // The level is read from the player data, not from the event's argument, so currentLevelId has
    // to be up to date when this event arrives.
    const auto level =
        dataProviderSystem->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    if (!level || (!level->isZone && !level->isIsland && !level->isShip)) {
        status = SystemStatus::Silent;
    } else if (status == SystemStatus::Silent) {
        status = SystemStatus::Idle;
    }
}

void HudNotificationSystem::Receive(const std::string& /*eventId*/, const TaskUpdatedEventData& value) {
    const Ref<TaskData> task = dataProviderSystem->GetTaskData(value.taskId);
    if (!task) {
        return;
    }
    // Updates that arrive before the chapters are set up record their task as already sent, which
    // makes the flag computed below false for them and for later toasts of that task.
    if (!chaptersSetUp && !Lists::Contains(sentNotificationsIds, value.taskId)) {
        sentNotificationsIds.push_back(value.taskId);
    }
    // Progress is capped at the task's amount and cut to whole steps: 7 of 5 gives 5, and 2.9
    // gives 2.
    const int shown = Numbers::TruncateToInt(std::min(value.currentProgress, static_cast<float>(task->amount)));
    const Ref<Sprite> icon = task->icon.empty() ? nullptr : spriteAtlasService->GetSprite(task->icon);
    QuestNotification notification(value.taskId, icon, task->title, task->amount, {shown},
                                   !Lists::Contains(sentNotificationsIds, value.taskId));
    if (status != SystemStatus::Silent && value.taskId == lastSentNotificationId) {
        // The toast on screen follows at once, and the next one waits its full time from now.
        DispatchNotification(notification);
        startThrottlingTime = Time::RealTime();
        return;
    }
    auto& pending = notifications[value.taskId];
    // An id is queued only with its first waiting toast, so later updates join the same entry and
    // the task keeps its place in line.
    if (pending.empty()) {
        idQueue.push_back(value.taskId);
    }
    pending.push_back(std::move(notification));
}

void HudNotificationSystem::Execute() {
    if (notifications.empty() || status == SystemStatus::Silent) {
        return;
    }
    // The status does not return to idle when the time is up; the clock comparison alone lets the
    // next toast through. After a toast at 10.0, a call at 12.9 returns and one at 13.0 sends.
    if (status == SystemStatus::Throttling && Time::RealTime() - startThrottlingTime < THROTTLING_TIME) {
        return;
    }
    // Copied rather than referenced, since pop_front destroys the element and the id is still
    // needed for the lookup and the erase.
    const std::string id = idQueue.front();
    idQueue.pop_front();
    const QuestNotification toast = Merge(notifications.at(id));
    notifications.erase(id);
    status = SystemStatus::Throttling;
    startThrottlingTime = Time::RealTime();
    DispatchNotification(toast);
}

std::vector<QuestNotification> HudNotificationSystem::GetPendingNotificationsAndFlush() {
    std::vector<QuestNotification> pending;
    for (const std::string& id : idQueue) {
        pending.push_back(Merge(notifications.at(id)));
    }
    idQueue.clear();
    notifications.clear();
    return pending;
}

void HudNotificationSystem::DispatchNotification(const QuestNotification& notification) {
    // Adding the id only for new toasts keeps it from being listed twice, and makes the task's
    // next update not new.
    if (notification.isNew) {
        sentNotificationsIds.push_back(notification.id);
    }
    lastSentNotificationId = notification.id;
    EventDispatcherService<QuestNotification>::Dispatch(Constants::EVENT_QUEST_NOTIFICATION, notification);
}

// Expects at least one toast, each with exactly one step, as Receive stores them. Sorting puts the
// highest step last, which is where IsComplete looks: steps 3, 1 and 2 of 3 become 1, 2, 3 and
// count as complete. The other fields come from the toast with the lowest step.
QuestNotification HudNotificationSystem::Merge(std::vector<QuestNotification> pending) {
    if (pending.size() == 1) {
        return pending.front();
    }
    std::ranges::stable_sort(pending, {}, [](const QuestNotification& each) { return each.completedSteps.front(); });
    QuestNotification merged = pending.front();
    merged.completedSteps.clear();
    for (const QuestNotification& each : pending) {
        merged.completedSteps.push_back(each.completedSteps.front());
    }
    return merged;
}

}  // namespace brinehold
