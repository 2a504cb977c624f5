#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/Outcome.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// The machinery under `Routine` and `Task`: it holds one coroutine's frame and is the only thing that resumes or
/// destroys it. A coroutine resumes only while all its owners, and the coroutine it is nested in, are alive. A frame
/// is never destroyed while it, or a frame nested in it, is executing.
class Coroutine : public std::enable_shared_from_this<Coroutine> {
public:
    explicit Coroutine(std::shared_ptr<Outcome> outcome);
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    void SetFrame(std::coroutine_handle<> handle);
    void AddOwner(Owner owner);
    bool HasOwner() const;

    /// Makes this coroutine a part of `outer`: stopping either stops both.
    void NestIn(Coroutine& outer);

    void Start();
    void Resume();
    void Stop();

    /// Destroys the frame without telling anyone, for when the application ends.
    void Discard();

    /// True from creation until it ends, is stopped or loses an owner.
    bool IsAlive() const;
    bool HasFrame() const;

    /// Arranges to be resumed when `awaited` settles. Returns whether to suspend, as `await_suspend` does.
    bool Await(Outcome& awaited);

    const std::shared_ptr<Outcome> outcome;
    std::exception_ptr failure;

private:
    bool IsExecuting() const;
    void Finish();
    void Abandon();

    std::coroutine_handle<> frame;
    std::vector<Owner> owners;
    std::shared_ptr<Coroutine> parent;
    std::weak_ptr<Coroutine> child;
    bool isExecuting = false;
    bool isStopped = false;
};

/// What the promise types of `Routine` and `Task` share. It finds the coroutine's owners among its arguments: the
/// object of a member function, if that is a `LifetimeOwner`, and any argument of type `Owner`.
class CoroutinePromise {
public:
    /// An initial suspension that hands the new frame straight to its `Coroutine` to be run.
    struct StartAtOnce {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> frame) const;
        void await_resume() const noexcept {}

        CoroutinePromise* promise;
    };

    std::suspend_always final_suspend() const noexcept { return {}; }
    void unhandled_exception() const;

    Coroutine& Self() const { return *self; }

protected:
    template <class... Arguments>
    explicit CoroutinePromise(std::shared_ptr<Outcome> outcome, Arguments&... arguments)
        : CoroutinePromise(std::move(outcome)) {
        if constexpr (sizeof...(Arguments) > 0) {
            TakeOwners(arguments...);
        }
    }
    explicit CoroutinePromise(std::shared_ptr<Outcome> outcome);

    /// The coroutine owns the frame that this promise lives in, so the promise holds it only until it is handed on.
    std::shared_ptr<Coroutine> unclaimed;

private:
    template <class First, class... Rest>
    void TakeOwners(First& first, Rest&... rest) {
        if constexpr (std::is_convertible_v<First*, const LifetimeOwner*>) {
            self->AddOwner(static_cast<const LifetimeOwner*>(&first));
        }
        TakeIfOwner(first);
        (TakeIfOwner(rest), ...);
    }

    template <class Argument>
    void TakeIfOwner(Argument& argument) {
        if constexpr (std::is_same_v<std::remove_const_t<Argument>, Owner>) {
            self->AddOwner(argument);
        }
    }

    Coroutine* self;
};

}  // namespace brinehold
