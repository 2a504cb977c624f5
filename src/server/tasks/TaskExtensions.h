#pragma once

#include <exception>
#include <utility>

#include "platform/async/Task.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// Lets code that works with callbacks wait for an asynchronous call.
class TaskExtensions {
public:
    using ErrorCallback = Action<const std::exception&>;

    /// Calls back when the task has ended, unless the owner has ended first. A failure of the task or of
    /// `completeCallback` goes to `errorCallback`. Either callback may be empty.
    static void Await(Owner owner, const Task<>& task, Action<> completeCallback, ErrorCallback errorCallback);

    template <class T>
    static void Await(Owner owner, const Task<T>& task, Action<std::type_identity_t<T>> completeCallback,
                      ErrorCallback errorCallback) {
        task.ContinueWith(std::move(owner), [=](const Task<T>& ended) {
            Complete([&] { Invoke(completeCallback, ended.Result()); }, errorCallback);
        });
    }

private:
    static void Complete(const Action<>& completion, const ErrorCallback& errorCallback);
};

}  // namespace brinehold
