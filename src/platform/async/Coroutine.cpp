/*
 * Runs, suspends and tears down one coroutine frame. The promise hands a new frame over to be
 * started at once, `Await` has it resumed when an outcome settles, and `Resume` leads to `Finish`
 * once the body is done or to `Stop` if it may not go on. Both endings destroy the frame before
 * they settle or cancel its outcome.
 */
#include "platform/async/Coroutine.h"

#include <algorithm>

#include "platform/async/Scheduler.h"
#include "platform/core/Application.h"

namespace brinehold {

Coroutine::Coroutine(std::shared_ptr<Outcome> outcome) : outcome(std::move(outcome)) {}

Coroutine::~Coroutine() {
    Discard();
}

void Coroutine::SetFrame(std::coroutine_handle<> handle) {
    frame = handle;
    outcome->producer = weak_from_this();
}

void Coroutine::AddOwner(Owner owner) {
    owners.push_back(std::move(owner));
}

bool Coroutine::HasOwner() const {
    return !owners.empty() || parent != nullptr;
}

void Coroutine::NestIn(Coroutine& outer) {
    parent = outer.shared_from_this();
    outer.child = weak_from_this();
}

void Coroutine::Start() {
    const auto self = shared_from_this();
    Resume();
    // A body that ended without suspending has no frame left to keep.
    if (frame) {
        Slot<Scheduler>().Keep(self);
    }
}

void Coroutine::Resume() {
    if (!frame || isExecuting) {
        return;
    }
    const auto self = shared_from_this();
    if (IsAlive()) {
        isExecuting = true;
        frame.resume();
        isExecuting = false;
    }
    // Tested first, so a body that reached its end while being stopped still settles.
    if (frame.done()) {
        Finish();
    } else if (!IsAlive()) {
        Stop();
    }
}

void Coroutine::Stop() {
    isStopped = true;
    // While this body or a nested one is running, only the flag is set; `Resume` acts on it when
    // control returns.
    if (frame && !IsExecuting()) {
        Abandon();
    }
}

void Coroutine::Finish() {
    Discard();
    parent.reset();
    outcome->Settle(failure);
}

void Coroutine::Abandon() {
    const auto self = shared_from_this();
    const auto outer = std::exchange(parent, nullptr);
    // With A suspended on a nested B, stopping B destroys B's frame, then A's, and cancels B's
    // outcome last.
    Discard();
    if (outer) {
        outer->Stop();
    }
    outcome->Cancel();
}

void Coroutine::Discard() {
    const auto doomed = std::exchange(frame, nullptr);
    if (!doomed) {
        return;
    }
    // The inner frame goes first: it may refer to this frame's locals.
    if (const auto inner = child.lock()) {
        inner->Discard();
    }
    doomed.destroy();
}

bool Coroutine::IsAlive() const {
    if (!frame || isStopped || (parent && !parent->IsAlive())) {
        return false;
    }
    return std::ranges::all_of(owners, [](const Owner& owner) { return owner.IsAlive(); });
}

bool Coroutine::HasFrame() const {
    return static_cast<bool>(frame);
}

bool Coroutine::IsExecuting() const {
    const auto inner = child.lock();
    return isExecuting || (inner && inner->IsExecuting());
}

bool Coroutine::Await(Outcome& awaited) {
    if (awaited.IsSettled()) {
        // A live coroutine goes on without suspending; a dead one suspends, so that `Resume` can
        // stop it.
        return !IsAlive();
    }
    // Nobody is left to care about a failure if this coroutine dies while it waits.
    awaited.Observe();
    awaited.WhenSettled([waiter = weak_from_this()] {
        if (const auto coroutine = waiter.lock()) {
            coroutine->Resume();
        }
    });
    return true;
}

CoroutinePromise::CoroutinePromise(std::shared_ptr<Outcome> outcome)
    : unclaimed(std::make_shared<Coroutine>(std::move(outcome))), self(unclaimed.get()) {}

void CoroutinePromise::StartAtOnce::await_suspend(std::coroutine_handle<> frame) const {
    // `Start` may destroy the frame, and the promise with it, so the reference is moved to a local
    // first.
    const auto coroutine = std::move(promise->unclaimed);
    coroutine->SetFrame(frame);
    coroutine->Start();
}

void CoroutinePromise::unhandled_exception() const {
    self->failure = std::current_exception();
}

}  // namespace brinehold
