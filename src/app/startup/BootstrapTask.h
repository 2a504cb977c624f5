#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Promise.h"
#include "platform/async/Routine.h"
#include "platform/core/Action.h"
#include "platform/core/Errors.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"

namespace brinehold {

struct FunnelStep;

/// One piece of the start-up. It starts when its dependencies have resolved, and ends by resolving or rejecting its
/// promise, at once or from a callback. Resolving starts the tasks that waited for it before the call returns.
class BootstrapTask : public virtual LifetimeOwner, public std::enable_shared_from_this<BootstrapTask> {
public:
    /// Starts the work under a new promise. An exception from the work rejects it.
    Promise Run();
    virtual void BootstrapFinished();
    /// Resolves a running task without waiting for its work.
    virtual void StopTask();
    /// Makes the task count as not started.
    virtual void Reset();

    /// Skips an empty entry, with an error in the log.
    void AddDependencies(const std::vector<Ref<BootstrapTask>>& tasks);
    bool DependenciesMet() const;

    const std::string& Id() const { return id; }
    void SetId(std::string value) { id = std::move(value); }
    bool IsCancelled() const { return !result; }
    bool IsRunning() const { return result && result->IsPending(); }
    bool IsDone() const { return result && result->IsResolved(); }
    bool HasError() const { return result && result->IsRejected(); }

protected:
    virtual void Start() = 0;
    /// The time-out has passed on a running task, which fails unless this is overridden.
    virtual void OnTimeout(const Error& exception);

    void Resolve();
    /// Reports the funnel step, then resolves.
    void Finish(const FunnelStep& step);
    void Reject(std::exception_ptr exception);
    void Reject(const std::string& message);
    void TimeoutAfterSeconds(float seconds, Error exception);
    void CancelTimeout();

    /// Wraps whatever a task hands to a service. It does nothing once a retry has replaced the task, and an exception
    /// from it fails the task instead of leaving the start-up waiting.
    template <class Body>
    auto Callback(Body body) {
        return [task = weak_from_this(), body](const auto&... arguments) {
            if (const auto alive = task.lock()) {
                alive->RejectOnError([&] { body(arguments...); });
            }
        };
    }

    /// The callback that finishes the task with this step.
    Action<> FinishWith(const FunnelStep& step);
    /// The callback that rejects the task with the exception that it is given.
    Action<std::exception_ptr> FailWithError();

private:
    void RejectOnError(const Action<>& work);
    Routine WaitForTimeout(float seconds, Error exception);

    std::string id;
    std::vector<Ref<BootstrapTask>> dependencies;
    std::optional<Promise> result;
    RoutineHandle timeoutRoutine;
};

}  // namespace brinehold
