/*
 * Starts routines, nests them in one another and builds the delayed calls from them. A routine's
 * body is suspended from its creation until `StartRoutine` gives it an owner and starts it, or an
 * outer coroutine awaits it and `RunInside` does so. Both refuse a routine that has no frame left
 * to run.
 */
#include "platform/async/Routine.h"

#include <utility>

#include "platform/core/Errors.h"

namespace brinehold {
namespace {

// A lambda coroutine reaches its captures through the lambda object, so that object has to outlive
// the routine. As a parameter, `body` lives in this routine's own frame until the inner one has
// ended.
Routine KeepCaptures(std::function<Routine()> body) {
    co_await body();
}

Routine CallAfter(Wait wait, Action<> action) {
    co_await wait;
    Invoke(std::move(action));
}

void RequireUnstarted(const std::shared_ptr<Coroutine>& coroutine) {
    // The pointer is null once `StartRoutine` has moved it out of the routine.
    if (!coroutine || !coroutine->HasFrame()) {
        throw InvalidOperationError("A routine can be run only once");
    }
}

}  // namespace

RoutineHandle::RoutineHandle(std::weak_ptr<Coroutine> coroutine) : coroutine(std::move(coroutine)) {}

void RoutineHandle::Stop() {
    if (const auto running = coroutine.lock()) {
        running->Stop();
    }
}

bool RoutineHandle::IsRunning() const {
    const auto running = coroutine.lock();
    return running && running->IsAlive();
}

Wait RoutineHandle::operator co_await() const {
    // Captures a copy, since the wait may outlast the handle it was made from.
    return WaitWhile([handle = *this] { return handle.IsRunning(); });
}

Routine Routine::promise_type::get_return_object() {
    unclaimed->SetFrame(std::coroutine_handle<promise_type>::from_promise(*this));
    return Routine(std::move(unclaimed));
}

Routine::Routine(std::shared_ptr<Coroutine> coroutine) : coroutine(std::move(coroutine)) {}

bool Routine::RunInside(Coroutine& outer) {
    RequireUnstarted(coroutine);
    coroutine->NestIn(outer);
    coroutine->Start();
    // Becomes the answer of `await_suspend`: true leaves the outer coroutine suspended, and false
    // lets it go on at once.
    return outer.Await(*coroutine->outcome);
}

void Routine::await_resume() const {
    // A failure of the inner routine comes out at the outer one's `co_await`, and counts as
    // observed there.
    coroutine->outcome->ThrowUnlessSucceeded();
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    const auto coroutine = std::move(routine.coroutine);
    RequireUnstarted(coroutine);
    coroutine->AddOwner(std::move(owner));
    // Nobody awaits a started routine, so its failure is reported in the frame in which it happens.
    coroutine->outcome->WhenSettled([outcome = coroutine->outcome.get()] {
        // The outcome owns this continuation, so the capture is a plain pointer; a shared one
        // would make the outcome keep itself alive until it settles.
        if (!outcome->IsCanceled()) {
            outcome->ThrowUnlessSucceeded();
        }
    });
    // Comes after the owner and the continuation are in place, because the routine may already
    // fail before its first wait.
    coroutine->Start();
    return RoutineHandle(coroutine);
}

RoutineHandle StartRoutine(Owner owner, std::function<Routine()> body) {
    return StartRoutine(std::move(owner), KeepCaptures(std::move(body)));
}

RoutineHandle CallNextFrame(Owner owner, Action<> action) {
    return StartRoutine(std::move(owner), CallAfter(NextFrame(), std::move(action)));
}

RoutineHandle CallAfterSeconds(Owner owner, double seconds, Action<> action) {
    return StartRoutine(std::move(owner), CallAfter(WaitSeconds(seconds), std::move(action)));
}

RoutineHandle CallAfterRealSeconds(Owner owner, double seconds, Action<> action) {
    return StartRoutine(std::move(owner), CallAfter(WaitRealSeconds(seconds), std::move(action)));
}

}  // namespace brinehold
