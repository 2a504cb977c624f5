/*
 * Turns the end of a task into one of two callbacks, with a single catch for both sources of
 * failure.
 */
#include "server/tasks/TaskExtensions.h"

namespace brinehold {

void TaskExtensions::Await(Owner owner, const Task<>& task, Action<> completeCallback, ErrorCallback errorCallback) {
    task.ContinueWith(std::move(owner), [=](const Task<>& ended) {
        const auto completion = [&] {
            // Throws if the task failed, which skips `completeCallback` and leads to the catch in
            // `Complete`.
            ended.Result();
            Invoke(completeCallback);
        };
        Complete(completion, errorCallback);
    });
}

void TaskExtensions::Complete(const Action<>& completion, const ErrorCallback& errorCallback) {
    try {
        completion();
    } catch (const std::exception& error) {
        Invoke(errorCallback, error);
    }
}

}  // namespace brinehold
