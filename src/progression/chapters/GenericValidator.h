#pragma once

#include <functional>
#include <string>

#include "progression/chapters/TaskValidator.h"

namespace brinehold {

/// A validator put together from a test of whether the task is done and a rule for its progress. Those that check
/// the player's state can settle the task as soon as they are made.
class GenericValidator : public TaskValidator, public IEventListener<std::string> {
public:
    /// The value is the event's, or null when the test runs without one.
    using CompletionHandler = std::function<bool(const TaskData&, const RuntimeTaskData&, const Variant&)>;
    using ProgressHandler = std::function<float(const TaskData&, const RuntimeTaskData&, const Variant&)>;

    class Builder {
    public:
        Builder& WithBaseData(std::string chapterId, Ref<TaskData> taskData, Ref<RuntimeTaskData> runtimeTaskData,
                              std::string listenedEvent);
        Builder& WithCompletionHandler(CompletionHandler handler);
        Builder& WithProgressHandler(ProgressHandler handler);
        Builder& WithSingleEventOnCompletion();
        Builder& WithStatusCheckOnInit();
        /// Tests the task at once and marks it done if it is.
        Builder& TestedAtCreation();
        /// Tests again whenever this event of the string bus arrives.
        Builder& WithRecheckOn(std::string eventId);
        Ref<GenericValidator> Build();

    private:
        friend class GenericValidator;
        std::string chapterId;
        Ref<TaskData> taskData;
        Ref<RuntimeTaskData> runtimeTaskData;
        std::string listenedEvent;
        CompletionHandler completionHandler;
        ProgressHandler progressHandler;
        bool singleEventOnCompletion = false;
        bool statusCheckOnInit = false;
        bool testedAtCreation = false;
        std::string recheckEvent;
    };

    explicit GenericValidator(Builder& builder);

    void Receive(const std::string& eventId, const Variant& value) override;
    void Receive(const std::string& eventId, const std::string& value) override;
    void CleanUp() override;

private:
    void ProcessTaskUpdate();
    void AnalyticsTracking();
    void Report();

    CompletionHandler completionHandler;
    ProgressHandler progressHandler;
    bool singleEventOnCompletion = false;
};

}  // namespace brinehold
