/*
 * Walks the graph in passes: a pass starts the tasks whose dependencies have resolved, and a task
 * that resolves sets off the next pass. Passes can nest, because a task may resolve during its own
 * start. `attempt` and `bootstrapStopped` tell the outer ones to give up after a reload or a
 * failure, and `IsCurrent` filters out the results of replaced tasks. `Start` must come before
 * `ReloadBootstrap`, which relies on a current graph.
 */
#include "app/startup/BootstrapService.h"

#include <utility>
#include <vector>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/startup/BaseBootstrapper.h"
#include "app/startup/BootstrapTask.h"
#include "app/startup/FunnelSteps.h"
#include "app/startup/LoadGameBootstrapper.h"
#include "app/startup/ReloadGameBootstrapper.h"
#include "data/store/SaveFiles.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/TimeSpan.h"
#include "platform/net/Network.h"
#include "ui/binding/ApplicationInfoDataModel.h"

namespace brinehold {

namespace {

constexpr char CurrentTaskKey[] = "current_bootstrap_task";

TimeSpan Since(double realTime) {
    return TimeSpan::FromSeconds(Time::RealTime() - realTime);
}

}  // namespace

void BootstrapService::Initialize() {
    Start(MakeRef<LoadGameBootstrapper>());
}

void BootstrapService::Start(Ref<BaseBootstrapper> graph) {
    startTime = Time::RealTime();
    currentBootstrapper = std::move(graph);
    currentBootstrapper->InitialiseTasks();
    FunnelSteps::Start.Send();
    StartNextTasks();
}

void BootstrapService::ReloadBootstrap(bool userLoggedOut) {
    startTime = Time::RealTime();
    // Makes a pass that is still on the stack return instead of going on with the old task list.
    ++attempt;
    if (currentBootstrapper->HasFinished) {
        currentBootstrapper = MakeRef<ReloadGameBootstrapper>(userLoggedOut);
    }
    currentBootstrapper->InitialiseTasks();
    bootstrapStopped = false;
    FunnelSteps::ReloadStart.Send();
    StartNextTasks();
}

bool BootstrapService::HasFinished() const {
    return currentBootstrapper && currentBootstrapper->HasFinished;
}

// A task that resolves at once runs a whole pass inside this one. Only a pass that starts nothing can finish the graph,
// so it finishes once.
void BootstrapService::StartNextTasks() {
    const int thisAttempt = attempt;
    // A copy, since a reload in the middle of the loop rebuilds the graph's own list and would
    // invalidate the iteration.
    const std::vector<Ref<BootstrapTask>> tasks = currentBootstrapper->Tasks();
    bool allResolved = true;
    for (const Ref<BootstrapTask>& task : tasks) {
        if (bootstrapStopped || attempt != thisAttempt) {
            return;
        }
        if (task->IsDone()) {
            continue;
        }
        // Stays false even if the task resolves within this pass. If A resolves at once and then
        // B, which waited for it, does too, the pass set off by B finds all done and finishes the
        // graph; the passes that started A and B do not.
        allResolved = false;
        if (!task->IsRunning() && task->DependenciesMet()) {
            StartTask(task);
        }
    }
    if (allResolved && !HasFinished()) {
        BootstrapFinished();
    }
}

void BootstrapService::StartTask(const Ref<BootstrapTask>& task) {
    const double startedAt = Time::RealTime();
    ErrorReporting::RecordKey(CurrentTaskKey, task->Id());

    // The task owns its promise, and so these handlers, which therefore must not keep it.
    const std::weak_ptr<BootstrapTask> watched = task.Shared();
    const auto onResolved = [this, watched, startedAt] { OnTaskResolved(Ref(watched.lock()), startedAt); };
    const auto onFailed = [this, watched](const std::exception& exception) {
        if (IsCurrent(Ref(watched.lock()))) {
            ErrorOccured(exception);
        }
    };
    task->Run().Then(this, onResolved).Catch(this, onFailed);
}

void BootstrapService::OnTaskResolved(const Ref<BootstrapTask>& task, double startedAt) {
    if (!IsCurrent(task)) {
        return;
    }
    // Recorded before the next pass, so that a rebuild keeps this task. This matters after a
    // failure too: a task that was still running may resolve then, and the pass below starts
    // nothing.
    currentBootstrapper->TaskCompleted(task);
    LogWrapper::DebugLog(R"([BS] Time taken for {0}: {1:m\:ss\.fff})", task->Id(), Since(startedAt));
    StartNextTasks();
}

/// False for a task that a retry has replaced. How such a task ends no longer matters.
bool BootstrapService::IsCurrent(const Ref<BootstrapTask>& task) const {
    // A retry makes a new object under the same id, so the pointers differ. A completed task is
    // reused and still matches.
    return task && currentBootstrapper->FindTask(task->Id()) == task;
}

void BootstrapService::BootstrapFinished() {
    for (const Ref<BootstrapTask>& task : currentBootstrapper->Tasks()) {
        task->BootstrapFinished();
    }
    LogWrapper::DebugLog(R"([BS] Total Bootstrap Time taken: {0:m\:ss\.fff})", Since(startTime));
    ErrorReporting::RecordKey(CurrentTaskKey, "bootstrap_completed");
    FunnelSteps::Finish.Send();
    // Set before the event goes out, so that a listener finds `HasFinished` true and a reload from
    // there gets the reload graph.
    currentBootstrapper->HasFinished = true;
    EventDispatcherService<>::Dispatch(Constants::EVENT_START_GAME_COMPLETED);
}

void BootstrapService::ErrorOccured(const std::exception& exception) {
    ErrorReporting::RecordException(BaseBootstrapper::ErrorName,
                                    Format("Has Internet: {0} - Failed with the following exception: {1}",
                                           Network::IsReachable(), exception.what()));
    // Set before `loadingError`, so that whoever reacts to the error finds its cause in place. A
    // failure of another kind sets it back to false.
    applicationInfoDataModel->damagedSave.SetValue(dynamic_cast<const DamagedSaveError*>(&exception) != nullptr);
    applicationInfoDataModel->loadingError.SetValue(true);
    bootstrapStopped = true;
}

}  // namespace brinehold
