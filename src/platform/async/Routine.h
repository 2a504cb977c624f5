#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "platform/async/Coroutine.h"
#include "platform/async/Waits.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// Refers to a routine that was started. Dropping the handle leaves the routine running; an empty one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Coroutine> coroutine);

    /// A routine that stops itself runs on to its next `co_await`.
    void Stop();
    bool IsRunning() const;

    /// Waits until the routine has ended or was stopped.
    Wait operator co_await() const;

private:
    std::weak_ptr<Coroutine> coroutine;
};

/// A procedure that is stepped across frames. It does nothing until it is given to `StartRoutine`, or awaited by
/// another coroutine, of which it then is a part. It never resumes once its owner has died; a member routine of a
/// `LifetimeOwner` is owned by its object as well. Take arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type : CoroutinePromise {
        template <class... Arguments>
        promise_type(Arguments&... arguments) : CoroutinePromise(std::make_shared<Outcome>(), arguments...) {}

        Routine get_return_object();
        std::suspend_always initial_suspend() const noexcept { return {}; }
        void return_void() const {}
    };

    Routine(Routine&&) = default;
    Routine& operator=(Routine&&) = default;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> outer) {
        return RunInside(outer.promise().Self());
    }
    void await_resume() const;

private:
    friend RoutineHandle StartRoutine(Owner owner, Routine routine);

    explicit Routine(std::shared_ptr<Coroutine> coroutine);
    bool RunInside(Coroutine& outer);

    std::shared_ptr<Coroutine> coroutine;
};

/// Runs the routine up to its first wait. An exception ends the routine and is reported.
RoutineHandle StartRoutine(Owner owner, Routine routine);

/// The form for lambdas: pass the lambda itself, uncalled, and its captures live as long as the routine.
RoutineHandle StartRoutine(Owner owner, std::function<Routine()> body);

/// Delayed calls. Each runs in a later frame, unless it was stopped or its owner has died.
RoutineHandle CallNextFrame(Owner owner, Action<> action);
RoutineHandle CallAfterSeconds(Owner owner, double seconds, Action<> action);
RoutineHandle CallAfterRealSeconds(Owner owner, double seconds, Action<> action);

}  // namespace brinehold
