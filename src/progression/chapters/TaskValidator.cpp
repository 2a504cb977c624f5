/*
 * Keeps a task's saved progress in step with gameplay events and announces changes as
 * EVENT_TASK_UPDATED. The constructor subscribes to one event; Receive filters by target, lets the
 * virtual Count add to the shared runtimeTaskData, tells analytics, sets completed and dispatches.
 * SkipTask and IncreaseProgress change the same record from outside. After completion CleanUp
 * unsubscribes and nulls runtimeTaskData, and that null is the sign that later calls must do
 * nothing.
 */
#include "progression/chapters/TaskValidator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "platform/core/Numbers.h"
#include "progression/chapters/TaskUpdatedEventData.h"

namespace brinehold {

namespace {

// The strict comparison needs a tolerance above zero, so the tiny floor lets 0 equal 0. For 100
// and 99 the tolerance is about 0.0001, and the difference of 1 is rejected.
bool ApproximatelyEqual(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

}  // namespace

TaskValidator::TaskValidator(std::string chapterId, std::string questId, Ref<TaskData> taskData,
                             Ref<RuntimeTaskData> runtimeTaskData, std::string listenedEvent)
    : chapterId(std::move(chapterId)),
      questId(std::move(questId)),
      listenedEvent(std::move(listenedEvent)),
      taskData(std::move(taskData)),
      runtimeTaskData(std::move(runtimeTaskData)) {
    // The member is named through this because the parameter of the same name has been moved from.
    EventDispatcherService<Variant>::Subscribe(this, this->listenedEvent);
}

TaskValidator::~TaskValidator() {
    EventDispatcherService<Variant>::Unsubscribe(this);
}

bool TaskValidator::PassesTarget(const Variant& value) const {
    return taskData->target.empty() || value.ToString() == taskData->target;
}

int TaskValidator::Percent() const {
    if (taskData->amount == 0) {
        return 0;
    }
    // Multiplying before the integer division keeps the share: 2.9 of 8 truncates to 2, and 200 /
    // 8 gives 25, where 2 / 8 would give 0.
    return Numbers::TruncateToInt(runtimeTaskData->currentProgress) * 100 / taskData->amount;
}

bool TaskValidator::TakeAnalyticsStep() {
    const int percent = Percent();
    // From a last reported 0, 5 is held back and 6 is reported; the next report then needs 12.
    if (percent <= progress + FIVE_PERCENT_STEP) {
        return false;
    }
    progress = percent;
    return true;
}

// Reads runtimeTaskData, so it must run before CleanUp drops it.
void TaskValidator::DispatchTaskUpdatedEvent(const std::string& quest) {
    EventDispatcherService<TaskUpdatedEventData>::Dispatch(Constants::EVENT_TASK_UPDATED,
                                                           {.questId = quest,
                                                            .taskId = taskData->id,
                                                            .currentProgress = runtimeTaskData->currentProgress,
                                                            .completed = runtimeTaskData->completed,
                                                            .animates = taskData->animateOnUpdate,
                                                            .rewarded = false});
}

void TaskValidator::CleanUp() {
    EventDispatcherService<Variant>::Unsubscribe(this);
    runtimeTaskData = nullptr;
}

void TaskValidator::SkipTask() {
    if (IsCleanedUp()) {
        return;
    }
    runtimeTaskData->completed = true;
    runtimeTaskData->currentProgress = static_cast<float>(taskData->amount);
    // Chapter tasks report without a quest id, whoever asked.
    DispatchTaskUpdatedEvent({});
    CleanUp();
}

void TaskValidator::IncreaseProgress(int addedProgress) {
    if (IsCleanedUp()) {
        return;
    }
    const float amount = static_cast<float>(taskData->amount);
    // std::clamp needs a lower bound no higher than the upper one, hence the max for a negative
    // amount. With 8 of 10, adding 5 gives 10 and adding -20 gives 0.
    runtimeTaskData->currentProgress =
        std::clamp(runtimeTaskData->currentProgress + static_cast<float>(addedProgress), 0.0f, std::max(0.0f, amount));
    runtimeTaskData->completed = ApproximatelyEqual(amount, runtimeTaskData->currentProgress);
    DispatchTaskUpdatedEvent({});
    // A listener called by the dispatch could have cleaned this validator up, so the record is
    // tested again before use.
    if (runtimeTaskData && runtimeTaskData->completed) {
        CleanUp();
    }
}

CounterValidator::CounterValidator(std::string chapterId, std::string questId, Ref<TaskData> taskData,
                                   Ref<RuntimeTaskData> runtimeTaskData, std::string listenedEvent)
    : TaskValidator(std::move(chapterId), std::move(questId), std::move(taskData), std::move(runtimeTaskData),
                    std::move(listenedEvent)) {
    AnalyticTracker::TrackQuest("receive", this->taskData->taskType, this->taskData->title, this->taskData->id, 0, 0,
                                {});
}

void CounterValidator::Receive(const std::string& /*eventId*/, const Variant& value) {
    if (IsCleanedUp() || !PassesTarget(value)) {
        return;
    }
    Count(value);
    const Ref<TaskData> task = taskData;
    if (TakeAnalyticsStep()) {
        AnalyticTracker::TrackQuest("progress", task->taskType, task->title, task->id, 0, 0, {});
    }
    // Progress is not capped here: at 90 of 100 a gain of 25 is saved as 115 and completes the
    // task.
    const bool completed = runtimeTaskData->currentProgress >= static_cast<float>(task->amount);
    if (completed) {
        AnalyticTracker::TrackQuest("complete", task->taskType, task->title, task->id, 0, 0, {});
    }
    runtimeTaskData->completed = completed;
    DispatchTaskUpdatedEvent(questId);
    if (completed) {
        CleanUp();
    }
}

void CounterValidator::Count(const Variant& /*value*/) {
    runtimeTaskData->currentProgress += 1;
}

void IntCounterValidator::Count(const Variant& value) {
    runtimeTaskData->currentProgress += static_cast<float>(value.ToInt());
}

void FloatCounterValidator::Count(const Variant& value) {
    if (value.IsNumber()) {
        runtimeTaskData->currentProgress += value.ToFloat();
    }
}

// runtimeShipDataService is declared before shipData, so it is ready when the last initialiser
// calls it.
DestroyZoneObjectWithHpHigherThanValidator::DestroyZoneObjectWithHpHigherThanValidator(
    std::string chapterId, std::string questId, Ref<TaskData> taskData, Ref<RuntimeTaskData> runtimeTaskData,
    std::string listenedEvent)
    : CounterValidator(std::move(chapterId), std::move(questId), std::move(taskData), std::move(runtimeTaskData),
                       std::move(listenedEvent)),
      shipData(runtimeShipDataService->GetRuntimeShipData()) {}

void DestroyZoneObjectWithHpHigherThanValidator::Count(const Variant& /*value*/) {
    const float share = Numbers::ParseFloat(taskData->conditionValue);
    // conditionValue is a fraction: "0.5" with a boosted maximum of 200 counts a kill at 100 hit
    // points and not at 99.
    if (shipData->CurrentHp >= share * runtimeShipDataService->GetShipMaxBoostedHp()) {
        runtimeTaskData->currentProgress += 1;
    }
}

}  // namespace brinehold
