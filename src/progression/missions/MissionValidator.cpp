/*
 * Turns game events into progress on one saved task and announces each change as a mission update.
 * A validator subscribes when it is built; an event passes the target check, is counted, may be
 * reported to analytics, and is then dispatched with the completion state. The two counters share
 * this path and differ in what they add and how they work out the percentage. On completion the
 * runtime record is released, and this empty reference is what marks a validator as finished.
 */
#include "progression/missions/MissionValidator.h"

#include <utility>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Numbers.h"

namespace brinehold {

MissionValidator::MissionValidator(Ref<TaskData> taskData, Ref<RuntimeTaskData> runtimeTaskData,
                                   std::string listenedEvent)
    : listenedEvent(std::move(listenedEvent)),
      taskData(std::move(taskData)),
      runtimeTaskData(std::move(runtimeTaskData)) {
    // The parameter of the same name has already been moved from, so the member must be read
    // through this.
    EventDispatcherService<Variant>::Subscribe(this, this->listenedEvent);
}

MissionValidator::~MissionValidator() {
    EventDispatcherService<Variant>::Unsubscribe(this);
}

void MissionValidator::Dispatch(bool completed) {
    // The values are copied before CleanUp, which sets runtimeTaskData to null; filling the event
    // afterwards would read through that null.
    const MissionUpdatedEventData update{.taskId = taskData->id,
                                         .currentProgress = runtimeTaskData->currentProgress,
                                         .completed = completed,
                                         .animates = taskData->animateOnUpdate,
                                         .missionType = runtimeTaskData->missionType};
    // A completed task lets go of its record first: whoever hears of it may drop this validator at once.
    if (completed) {
        CleanUp();
    }
    EventDispatcherService<MissionUpdatedEventData>::Dispatch(Constants::EVENT_MISSION_UPDATED, update);
}

void MissionValidator::CleanUp() {
    EventDispatcherService<Variant>::Unsubscribe(this);
    runtimeTaskData = nullptr;
}

void MissionValidator::SkipTask() {
    if (IsCleanedUp()) {
        return;
    }
    runtimeTaskData->completed = true;
    Dispatch(true);
}

void MissionValidator::IncrementTask(int amount) {
    if (IsCleanedUp()) {
        return;
    }
    runtimeTaskData->currentProgress += static_cast<float>(amount);
    // With 3 of 5 done, an amount of 2 reaches 5 and ends in SkipTask, which marks the task and
    // sends the one completed update. The return keeps a second update from following.
    if (runtimeTaskData->currentProgress >= static_cast<float>(taskData->amount)) {
        SkipTask();
        return;
    }
    Dispatch(false);
}

void MissionCounterValidator::Receive(const std::string& /*eventId*/, const Variant& value) {
    // An empty target accepts every value of the event; otherwise the value's text must equal the
    // target exactly.
    if (IsCleanedUp() || (!taskData->target.empty() && value.ToString() != taskData->target)) {
        return;
    }
    Count(value);
    const std::string category(EnumName(runtimeTaskData->missionType));
    if (TakeAnalyticsStep()) {
        AnalyticTracker::TrackChestMission(Constants::ANALYTIC_CHEST_MISSION_PROGRESS, category, taskData->id, "", 0);
    }
    Finish();
}

void MissionCounterValidator::Finish() {
    const bool completed = runtimeTaskData->currentProgress >= static_cast<float>(taskData->amount);
    if (completed) {
        AnalyticTracker::TrackChestMission(Constants::ANALYTIC_CHEST_MISSION_COMPLETE,
                                           std::string(EnumName(runtimeTaskData->missionType)), taskData->id, "", 0);
        runtimeTaskData->completed = true;
    }
    Dispatch(completed);
}

void MissionCounterValidator::Count(const Variant& /*value*/) {
    runtimeTaskData->currentProgress += 1;
}

bool MissionCounterValidator::TakeAnalyticsStep() {
    if (taskData->amount == 0) {
        return false;
    }
    const int percent = Numbers::TruncateToInt(runtimeTaskData->currentProgress) * HUNDRED_PERCENT / taskData->amount;
    // Analytics hears only of a gain of more than five points since the last report. With an
    // amount of 40, counts 1 and 2 give 2 and 5 percent and stay silent; 3 gives 7 and is
    // reported, and the next report comes at 6, with 15.
    if (progress + MIN_ANALYTIC_PERCENT >= percent) {
        return false;
    }
    progress = percent;
    return true;
}

void MissionFloatCounterValidator::Count(const Variant& value) {
    // A value that is no number adds nothing, yet Receive still goes on to dispatch an update.
    if (value.IsNumber()) {
        runtimeTaskData->currentProgress += value.ToFloat();
    }
}

bool MissionFloatCounterValidator::TakeAnalyticsStep() {
    if (taskData->amount == 0) {
        return false;
    }
    // Worked out in floats, so fractions count: 55.5 of 1000 is 5.55 percent and is reported,
    // where whole percents would stop at 5. The stored step is cut to 5, so the next report needs
    // more than 10.
    const float percent = runtimeTaskData->currentProgress * HUNDRED_PERCENT / static_cast<float>(taskData->amount);
    if (percent <= static_cast<float>(progress + MIN_ANALYTIC_PERCENT)) {
        return false;
    }
    progress = Numbers::TruncateToInt(percent);
    return true;
}

}  // namespace brinehold
