#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

/// Ways to make and combine tasks. All times are real seconds.
namespace brinehold::Tasks {

Task<> Completed();

template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

/// Ends canceled as soon as the token is.
Task<> Delay(double seconds, CancellationToken token = {});

/// Waits for every task, then fails with the error of the first in the list that failed.
Task<> WhenAll(std::vector<AnyTask> tasks);

/// The index of the first task to end, in whatever way.
Task<std::size_t> WhenAny(std::vector<AnyTask> tasks);

/// Succeeds when `task` has ended in any way; fails with `TimeoutError` if that takes longer than `seconds`.
Task<> EndsWithin(AnyTask task, double seconds);

/// Succeeds when `task` has ended in any way; ends canceled if the token is first.
Task<> EndsUnlessCanceled(AnyTask task, CancellationToken token);

/// The task's result, or `TimeoutError`. The work itself goes on.
template <class T>
Task<T> WithTimeout(Task<T> task, double seconds) {
    co_await EndsWithin(task, seconds);
    co_return task.Result();
}

/// The task's result, or `OperationCanceledError`. The work itself goes on.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    co_await EndsUnlessCanceled(task, std::move(token));
    co_return task.Result();
}

/// Runs a coroutine lambda. Pass the lambda itself, uncalled, and its captures live as long as the task.
template <class Body>
std::invoke_result_t<Body&> Run(Owner /*owner*/, Body body) {
    co_return co_await body();
}

}  // namespace brinehold::Tasks
