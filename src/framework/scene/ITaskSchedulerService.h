#pragma once

#include "framework/services/IService.h"
#include "platform/core/Action.h"

namespace brinehold {

/// Runs a callback after a delay in milliseconds, never in the same frame. Both forms return a callback that cancels.
class ITaskSchedulerService : public virtual IService {
public:
    /// Waits on scaled engine time.
    virtual Action<> ScheduleTask(Owner owner, float delayTime, Action<> task) = 0;
    virtual Action<> ScheduleTaskRealtime(Owner owner, float delayTime, Action<> task) = 0;
};

}  // namespace brinehold
