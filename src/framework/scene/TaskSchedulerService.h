#pragma once

#include "framework/scene/ITaskSchedulerService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

/// Schedules its tasks as routines of the framework's scene attachment.
class TaskSchedulerService : public AbstractService, public ITaskSchedulerService {
public:
    TaskSchedulerService();

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}

    Action<> ScheduleTask(Owner owner, float delayTime, Action<> task) override;
    Action<> ScheduleTaskRealtime(Owner owner, float delayTime, Action<> task) override;
};

}  // namespace brinehold
