#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/async/AsyncErrors.h"
#include "platform/async/Coroutine.h"
#include "platform/async/Outcome.h"
#include "platform/async/Waits.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// A task of any result type.
class AnyTask {
public:
    bool IsCompleted() const;
    bool IsCompletedSuccessfully() const;
    bool IsFaulted() const;
    bool IsCanceled() const;

    /// The exception that the task ended with and its message; empty when there is none.
    std::exception_ptr Error() const;
    std::string ErrorMessage() const;

    /// Says that a failure of this task is of no interest. Otherwise one that nobody looks at is reported.
    void IgnoreFailure() const;

    /// Calls `action` when the task has ended in any way, which may be now.
    void WhenCompleted(Owner owner, Action<> action) const;

protected:
    explicit AnyTask(std::shared_ptr<Outcome> outcome);
    bool Suspend(Coroutine& waiter, bool isTemporary) const;

    std::shared_ptr<Outcome> outcome;
};

template <class T>
class TaskPromise;

/// An asynchronous call. A coroutine that returns a `Task` starts at once and always resumes on the main thread;
/// dropping the task does not stop it, and copies share one result. Take arguments by value.
///
/// It is owned by its object, when it is a member of a `LifetimeOwner`, and by any argument of type `Owner`. Lacking
/// both, it belongs to the coroutine that awaits the call directly, or else to the application. When its owner dies
/// it never resumes, and whoever waits for it sees it canceled.
template <class T = void>
class Task : public AnyTask {
public:
    using promise_type = TaskPromise<T>;
    using ResultType = T;

    explicit Task(std::shared_ptr<OutcomeOf<T>> outcome) : AnyTask(std::move(outcome)) {}

    /// The result of a completed task. Throws what the task failed with.
    T Result() const {
        outcome->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            return *static_cast<OutcomeOf<T>&>(*outcome).value;
        }
    }

    /// Hands the task to `continuation` when it has ended in any way, which may be now.
    void ContinueWith(Owner owner, Action<Task> continuation) const {
        auto* const shared = static_cast<OutcomeOf<T>*>(outcome.get());
        WhenCompleted(std::move(owner), [shared, call = std::move(continuation)] {
            call(Task(std::shared_ptr<OutcomeOf<T>>(shared->shared_from_this(), shared)));
        });
    }

    auto operator co_await() const& { return Awaiter{*this, false}; }
    auto operator co_await() && { return Awaiter{std::move(*this), true}; }

private:
    struct Awaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> waiter) const {
            return task.Suspend(waiter.promise().Self(), isTemporary);
        }
        T await_resume() const { return task.Result(); }

        Task task;
        bool isTemporary;
    };
};

/// Completes a task by hand, on the main thread, to turn a callback into something that can be awaited. Copies share
/// one task. Only the first completion counts; the others return false. Waiters go on before the call returns.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(outcome); }

    template <class... Value>
    bool SetResult(Value&&... value) const {
        if (outcome->IsSettled()) {
            return false;
        }
        if constexpr (!std::is_void_v<T>) {
            outcome->value.emplace(std::forward<Value>(value)...);
        }
        return outcome->Settle();
    }

    bool SetException(std::exception_ptr error) const { return outcome->Settle(std::move(error)); }
    template <class Exception>
    bool SetException(Exception error) const {
        return SetException(std::make_exception_ptr(std::move(error)));
    }
    bool SetCanceled() const { return outcome->Cancel(); }

private:
    std::shared_ptr<OutcomeOf<T>> outcome = std::make_shared<OutcomeOf<T>>();
};

/// The compiler's side of `Task`.
template <class T>
class TaskPromiseBase : public CoroutinePromise {
public:
    template <class... Arguments>
    TaskPromiseBase(Arguments&... arguments) : CoroutinePromise(std::make_shared<OutcomeOf<T>>(), arguments...) {}

    Task<T> get_return_object() { return Task<T>(std::static_pointer_cast<OutcomeOf<T>>(Self().outcome)); }
    StartAtOnce initial_suspend() noexcept { return StartAtOnce{this}; }
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    using TaskPromiseBase<T>::TaskPromiseBase;
    void return_value(T value) { static_cast<OutcomeOf<T>&>(*this->Self().outcome).value.emplace(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    using TaskPromiseBase::TaskPromiseBase;
    void return_void() const {}
};

}  // namespace brinehold
