/*
 * Wraps a piece of work in an optional promise that also serves as the task's state: none before
 * `Run` or after `Reset`, then pending, resolved or rejected. `Run` creates it, and the work ends
 * it through `Resolve` or `Reject`, directly, from a wrapped callback or by time-out. Without a
 * promise these two do nothing.
 */
#include "app/startup/BootstrapTask.h"

#include <algorithm>

#include "app/base/LogWrapper.h"
#include "app/base/routines/SceneAttachment.h"
#include "app/startup/FunnelSteps.h"

namespace brinehold {

Promise BootstrapTask::Run() {
    // The promise must exist before `Start`, which may already resolve it.
    const Promise promise = result.emplace();
    RejectOnError([this] { Start(); });
    return promise;
}

void BootstrapTask::BootstrapFinished() {
    dependencies.clear();
}

void BootstrapTask::StopTask() {
    Resolve();
    CancelTimeout();
}

void BootstrapTask::Reset() {
    CancelTimeout();
    result.reset();
}

void BootstrapTask::AddDependencies(const std::vector<Ref<BootstrapTask>>& tasks) {
    for (const Ref<BootstrapTask>& task : tasks) {
        if (!task) {
            LogWrapper::Error("Tried to add a null task as a dependency to " + id);
        } else if (std::ranges::find(dependencies, task) == dependencies.end()) {
            dependencies.push_back(task);
        }
    }
}

bool BootstrapTask::DependenciesMet() const {
    // True for an empty list, so a task without dependencies can start in the first pass.
    return std::ranges::all_of(dependencies, [](const Ref<BootstrapTask>& task) { return task->IsDone(); });
}

void BootstrapTask::OnTimeout(const Error& exception) {
    Reject(std::make_exception_ptr(exception));
}

void BootstrapTask::Resolve() {
    // Works on a copy, as resolving runs handlers, and a `Reset` from one of them would empty
    // `result`.
    if (const std::optional<Promise> promise = result) {
        promise->Resolve();
    }
}

void BootstrapTask::Finish(const FunnelStep& step) {
    step.Send();
    Resolve();
}

void BootstrapTask::Reject(std::exception_ptr exception) {
    if (const std::optional<Promise> promise = result) {
        promise->Reject(std::move(exception));
    }
}

void BootstrapTask::Reject(const std::string& message) {
    Reject(std::make_exception_ptr(Error(message)));
}

void BootstrapTask::TimeoutAfterSeconds(float seconds, Error exception) {
    timeoutRoutine = SceneAttachment::AttachRoutine(WaitForTimeout(seconds, std::move(exception)));
}

void BootstrapTask::CancelTimeout() {
    SceneAttachment::EndRoutine(std::exchange(timeoutRoutine, {}));
}

Action<> BootstrapTask::FinishWith(const FunnelStep& step) {
    return Callback([this, step] { Finish(step); });
}

Action<std::exception_ptr> BootstrapTask::FailWithError() {
    return Callback([this](const std::exception_ptr& exception) { Reject(exception); });
}

void BootstrapTask::RejectOnError(const Action<>& work) {
    try {
        work();
    } catch (const std::exception&) {
        // The work may throw after it has already ended the task. The promise can no longer report
        // that, so the exception goes on to the caller.
        if (!IsRunning()) {
            throw;
        }
        Reject(std::current_exception());
    }
}

Routine BootstrapTask::WaitForTimeout(float seconds, Error exception) {
    co_await WaitSeconds(seconds);
    // The wait may outlast the work, and a task that has ended must not time out.
    if (IsRunning()) {
        OnTimeout(exception);
    }
}

}  // namespace brinehold
