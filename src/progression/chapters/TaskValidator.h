#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/core/Ref.h"
#include "platform/core/Variant.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class RuntimeShipDataService;
struct RuntimeShipData;
struct RuntimeTaskData;
struct TaskData;

/// Watches one running task: it listens to the gameplay event of the task's type, keeps the task's saved progress up
/// to date in place and reports every change as "task_updated". Once the task is done it stops listening.
class TaskValidator : public IEventListener<Variant> {
public:
    TaskValidator(std::string chapterId, std::string questId, Ref<TaskData> taskData,
                  Ref<RuntimeTaskData> runtimeTaskData, std::string listenedEvent);
    ~TaskValidator() override;

    /// Completes the task at its full amount.
    virtual void SkipTask();
    /// A correction by hand; the result stays between 0 and the task's amount.
    virtual void IncreaseProgress(int addedProgress);

    /// "task_updated" with where the task stands now, under the quest id given: empty for a chapter's task.
    void DispatchTaskUpdatedEvent(const std::string& quest);
    /// Forgets the task and stops listening.
    virtual void CleanUp();
    bool IsCleanedUp() const { return !runtimeTaskData; }

    const std::string chapterId;
    const std::string questId;
    const std::string listenedEvent;

protected:
    /// An event about another object than the task's target does not count.
    bool PassesTarget(const Variant& value) const;
    /// The progress in whole per cent, as analytics sees it.
    int Percent() const;
    /// Only steps of more than five per cent are worth telling analytics.
    bool TakeAnalyticsStep();

    Ref<TaskData> taskData;
    Ref<RuntimeTaskData> runtimeTaskData;
    int progress = 0;

    static constexpr int FIVE_PERCENT_STEP = 5;
};

/// Adds one for every event that counts.
class CounterValidator : public TaskValidator {
public:
    CounterValidator(std::string chapterId, std::string questId, Ref<TaskData> taskData,
                     Ref<RuntimeTaskData> runtimeTaskData, std::string listenedEvent);

    void Receive(const std::string& eventId, const Variant& value) override;

protected:
    virtual void Count(const Variant& value);
};

/// Adds the whole amount that each event carries, such as gold gained.
class IntCounterValidator : public CounterValidator {
public:
    using CounterValidator::CounterValidator;

protected:
    void Count(const Variant& value) override;
};

/// Adds what each event measures, such as the distance sailed; a value that is no number adds nothing.
class FloatCounterValidator : public CounterValidator {
public:
    using CounterValidator::CounterValidator;

protected:
    void Count(const Variant& value) override;
};

/// Counts a kill only while the ship keeps at least the task's share of its hit points.
class DestroyZoneObjectWithHpHigherThanValidator : public CounterValidator {
public:
    DestroyZoneObjectWithHpHigherThanValidator(std::string chapterId, std::string questId, Ref<TaskData> taskData,
                                               Ref<RuntimeTaskData> runtimeTaskData, std::string listenedEvent);

protected:
    void Count(const Variant& value) override;

private:
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Ref<RuntimeShipData> shipData;
};

}  // namespace brinehold
