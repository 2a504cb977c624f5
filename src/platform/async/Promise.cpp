/*
 * Puts a promise's interface over a task completion source. `Then` and `Catch` both go through
 * `Chain`, which gives the settled task to a handler and settles a new promise by whether that
 * handler threw.
 */
#include "platform/async/Promise.h"

namespace brinehold {

Promise Promise::Resolved() {
    Promise promise;
    promise.Resolve();
    return promise;
}

void Promise::Resolve() const {
    source.SetResult();
}

void Promise::Reject(std::exception_ptr error) const {
    source.SetException(std::move(error));
}

PromiseState Promise::State() const {
    const Task<> task = AsTask();
    if (!task.IsCompleted()) {
        return PromiseState::Pending;
    }
    return task.IsCompletedSuccessfully() ? PromiseState::Resolved : PromiseState::Rejected;
}

bool Promise::IsPending() const {
    return State() == PromiseState::Pending;
}

bool Promise::IsResolved() const {
    return State() == PromiseState::Resolved;
}

bool Promise::IsRejected() const {
    return State() == PromiseState::Rejected;
}

Promise Promise::Then(Owner owner, Action<> onResolved) const {
    return Chain(std::move(owner), [onResolved = std::move(onResolved)](const Task<>& settled) {
        // Called for its throw: the error of a rejected promise leaves the handler here, so
        // `onResolved` is skipped and `Chain` rejects the next promise with it.
        settled.Result();
        onResolved();
    });
}

Promise Promise::Catch(Owner owner, Action<const std::exception&> onRejected) const {
    return Chain(std::move(owner), [onRejected = std::move(onRejected)](const Task<>& settled) {
        try {
            settled.Result();
        } catch (const std::exception& error) {
            // An exception thrown by `onRejected` rejects the next promise, as does an original
            // error that is not a `std::exception` and so passes this catch by.
            onRejected(error);
        }
    });
}

Task<> Promise::AsTask() const {
    return source.GetTask();
}

Promise Promise::Chain(Owner owner, Action<Task<>> handler) const {
    // The continuation captures a copy, which shares its state with the promise returned to the
    // caller.
    const Promise next;
    AsTask().ContinueWith(std::move(owner), [next, handler = std::move(handler)](const Task<>& settled) {
        try {
            handler(settled);
        } catch (...) {
            next.Reject(std::current_exception());
            return;
        }
        next.Resolve();
    });
    return next;
}

}  // namespace brinehold
