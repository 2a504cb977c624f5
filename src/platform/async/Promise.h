#pragma once

#include <exception>
#include <utility>

#include "platform/async/Task.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

enum class PromiseState { Pending, Resolved, Rejected };

/// A signal that some work has ended, well or badly. Copies are the same promise. It settles once, and later attempts
/// are ignored. Handlers run synchronously: inside `Resolve` or `Reject`, or at once when it has settled already.
class Promise {
public:
    static Promise Resolved();

    void Resolve() const;
    void Reject(std::exception_ptr error) const;
    template <class Exception>
    void Reject(Exception error) const {
        Reject(std::make_exception_ptr(std::move(error)));
    }

    PromiseState State() const;
    bool IsPending() const;
    bool IsResolved() const;
    bool IsRejected() const;

    /// The promise returned resolves after `onResolved`. It is rejected when this one is, or when `onResolved` throws.
    Promise Then(Owner owner, Action<> onResolved) const;

    /// The promise returned resolves when this one does, or after `onRejected` has dealt with the error.
    Promise Catch(Owner owner, Action<const std::exception&> onRejected) const;

    Task<> AsTask() const;

private:
    Promise Chain(Owner owner, Action<Task<>> handler) const;

    TaskCompletionSource<> source;
};

}  // namespace brinehold
