#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "data/records/enums/MissionType.h"
#include "platform/core/Ref.h"
#include "platform/core/Variant.h"

namespace brinehold {

struct RuntimeTaskData;
struct TaskData;

/// What "mission_updated" tells about the task of a chest-mission slot.
struct MissionUpdatedEventData {
    std::string taskId;
    float currentProgress = 0;
    bool completed = false;
    bool animates = false;
    MissionType missionType = MissionType::Ships;
};

/// Watches the task of one chest-mission slot: it counts the sea battles' events of the task's type and reports as
/// "mission_updated". Once the task is done it stops listening.
class MissionValidator : public IEventListener<Variant> {
public:
    MissionValidator(Ref<TaskData> taskData, Ref<RuntimeTaskData> runtimeTaskData, std::string listenedEvent);
    ~MissionValidator() override;

    /// Completes the task where its progress stands.
    virtual void SkipTask();
    virtual void IncrementTask(int amount);

    bool IsCleanedUp() const { return !runtimeTaskData; }

    const std::string listenedEvent;

protected:
    void Dispatch(bool completed);
    void CleanUp();

    Ref<TaskData> taskData;
    Ref<RuntimeTaskData> runtimeTaskData;
};

/// Adds one for every event that counts.
class MissionCounterValidator : public MissionValidator {
public:
    using MissionValidator::MissionValidator;

    void Receive(const std::string& eventId, const Variant& value) override;

    static constexpr int HUNDRED_PERCENT = 100;
    static constexpr int MIN_ANALYTIC_PERCENT = 5;

protected:
    virtual void Count(const Variant& value);
    /// Whether analytics should hear of the progress now.
    virtual bool TakeAnalyticsStep();
    void Finish();

    int progress = 0;
};

/// Adds the damage that each event carries.
class MissionFloatCounterValidator : public MissionCounterValidator {
public:
    using MissionCounterValidator::MissionCounterValidator;

protected:
    void Count(const Variant& value) override;
    bool TakeAnalyticsStep() override;
};

}  // namespace brinehold
