/*
 * Watches one task by two handlers, one working out new progress and one testing whether the task
 * is done. The builder gathers these and fills in defaults, and the validator then takes them
 * over. An event carrying a Variant moves progress and then tests the task, while the recheck
 * event on the string bus only tests it. Both paths write into the shared task record, then track,
 * report and, once the task is done, clean up.
 */
#include "progression/chapters/GenericValidator.h"

#include <utility>

#include "analytics/AnalyticTracker.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "progression/chapters/TaskUpdatedEventData.h"

namespace brinehold {

using Builder = GenericValidator::Builder;

Builder& Builder::WithBaseData(std::string chapter, Ref<TaskData> task, Ref<RuntimeTaskData> record,
                               std::string event) {
    chapterId = std::move(chapter);
    taskData = std::move(task);
    runtimeTaskData = std::move(record);
    listenedEvent = std::move(event);
    return *this;
}

Builder& Builder::WithCompletionHandler(CompletionHandler handler) {
    completionHandler = std::move(handler);
    return *this;
}

Builder& Builder::WithProgressHandler(ProgressHandler handler) {
    progressHandler = std::move(handler);
    return *this;
}

Builder& Builder::WithSingleEventOnCompletion() {
    singleEventOnCompletion = true;
    return *this;
}

Builder& Builder::WithStatusCheckOnInit() {
    statusCheckOnInit = true;
    return *this;
}

Builder& Builder::TestedAtCreation() {
    testedAtCreation = true;
    return *this;
}

Builder& Builder::WithRecheckOn(std::string eventId) {
    recheckEvent = std::move(eventId);
    return *this;
}

Ref<GenericValidator> Builder::Build() {
    // With an amount of 3, the default test fails at progress 2 and passes at 3 or above.
    if (!completionHandler) {
        completionHandler = [](const TaskData& task, const RuntimeTaskData& record, const Variant&) {
            return record.currentProgress >= static_cast<float>(task.amount);
        };
    }
    if (!progressHandler) {
        progressHandler = [](const TaskData&, const RuntimeTaskData& record, const Variant&) {
            return record.currentProgress + 1;
        };
    }
    // Runs before construction so that a status check in the constructor already sees the result.
    // Without that check the record is marked but nothing is reported here. The base data must be
    // set by now.
    if (testedAtCreation) {
        runtimeTaskData->completed = completionHandler(*taskData, *runtimeTaskData, Variant());
    }
    return MakeRef<GenericValidator>(*this);
}

// Moves the handlers out of the builder, so a builder serves for one validator.
GenericValidator::GenericValidator(Builder& builder)
    : TaskValidator(builder.chapterId, "", builder.taskData, builder.runtimeTaskData, builder.listenedEvent),
      completionHandler(std::move(builder.completionHandler)),
      progressHandler(std::move(builder.progressHandler)),
      singleEventOnCompletion(builder.singleEventOnCompletion) {
    // Subscribed ahead of the status check, which may end in CleanUp and must then find this
    // subscription to drop it.
    if (!builder.recheckEvent.empty()) {
        EventDispatcherService<std::string>::Subscribe(this, builder.recheckEvent);
    }
    if (builder.statusCheckOnInit) {
        if (runtimeTaskData->completed && taskData->amount != 0) {
            runtimeTaskData->currentProgress = static_cast<float>(taskData->amount);
        }
        ProcessTaskUpdate();
    }
}

void GenericValidator::Receive(const std::string& /*eventId*/, const Variant& value) {
    // CleanUp empties the handlers, and calling an empty std::function throws, so a late event has
    // to stop here.
    if (IsCleanedUp() || !PassesTarget(value)) {
        return;
    }
    // Progress goes first because the completion test may read it, as the default one does.
    runtimeTaskData->currentProgress = progressHandler(*taskData, *runtimeTaskData, value);
    runtimeTaskData->completed = completionHandler(*taskData, *runtimeTaskData, value);
    ProcessTaskUpdate();
}

void GenericValidator::Receive(const std::string& /*eventId*/, const std::string& /*value*/) {
    if (IsCleanedUp()) {
        return;
    }
    runtimeTaskData->completed = completionHandler(*taskData, *runtimeTaskData, Variant());
    // The test can pass without any counting, so progress is raised to match: 0 of 5 becomes 5. An
    // amount of 0 leaves it as it was.
    if (runtimeTaskData->completed && taskData->amount != 0) {
        runtimeTaskData->currentProgress = static_cast<float>(taskData->amount);
    }
    ProcessTaskUpdate();
}

void GenericValidator::ProcessTaskUpdate() {
    AnalyticsTracking();
    Report();
    if (runtimeTaskData && runtimeTaskData->completed) {
        CleanUp();
    }
}

void GenericValidator::AnalyticsTracking() {
    if (TakeAnalyticsStep()) {
        AnalyticTracker::TrackQuest("update", chapterId, questId, taskData->id, progress, {});
    }
    if (runtimeTaskData->completed) {
        AnalyticTracker::TrackQuest("task_complete", chapterId, questId, taskData->id, progress, {});
    }
}

void GenericValidator::Report() {
    // In this mode steps short of completion stay silent, though analytics has already run for
    // them.
    if (singleEventOnCompletion && !runtimeTaskData->completed) {
        return;
    }
    DispatchTaskUpdatedEvent({});
}

void GenericValidator::CleanUp() {
    EventDispatcherService<std::string>::Unsubscribe(this);
    TaskValidator::CleanUp();
    // Dropping the handlers also frees whatever they captured.
    completionHandler = nullptr;
    progressHandler = nullptr;
}

}  // namespace brinehold
