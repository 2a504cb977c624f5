#include "framework/scene/TaskSchedulerService.h"

#include <utility>

#include "framework/scene/SceneAttachment.h"

namespace brinehold {
namespace {

constexpr double MillisecondsPerSecond = 1000;

struct ScheduledTask {
    float Delay = 0;
    Action<> Callback;
    bool Cancelled = false;
};

// The routine reads no field of its owner, yet takes it: a coroutine never resumes once the owner that it was given
// has died, so a task whose owner has gone is never called back.
Routine WaitForDelay(Owner owner, Ref<ScheduledTask> task, bool realtime) {
    const double seconds = task->Delay / MillisecondsPerSecond;
    Wait delay = realtime ? WaitRealSeconds(seconds) : WaitSeconds(seconds);
    co_await delay;
    if (!task->Cancelled) {
        Invoke(task->Callback);
    }
}

Action<> InternalScheduleTask(Owner owner, float delayTime, Action<> callback, bool realtime) {
    const auto task = MakeRef<ScheduledTask>(ScheduledTask{delayTime, std::move(callback)});
    framework::SceneAttachment::AttachRoutine(WaitForDelay(std::move(owner), task, realtime));
    return [task] { task->Cancelled = true; };
}

}  // namespace

TaskSchedulerService::TaskSchedulerService() : AbstractService("Orvanto.Framework.Core.Scene.TaskSchedulerService") {}

Action<> TaskSchedulerService::ScheduleTask(Owner owner, float delayTime, Action<> task) {
    return InternalScheduleTask(std::move(owner), delayTime, std::move(task), false);
}

Action<> TaskSchedulerService::ScheduleTaskRealtime(Owner owner, float delayTime, Action<> task) {
    return InternalScheduleTask(std::move(owner), delayTime, std::move(task), true);
}

}  // namespace brinehold
