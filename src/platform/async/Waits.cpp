/*
 * Turns each kind of wait into a request to the `Scheduler`, which resumes the coroutine later.
 * Timed waits become a test of a clock, and conditions are tested once before anything is
 * scheduled. `Suspend` returns true to stay suspended and false to go on at once.
 */
#include "platform/async/Waits.h"

#include <exception>
#include <utility>

#include "platform/async/FrameClock.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"

namespace brinehold {
namespace {

// The end is fixed when the coroutine suspends, not when the `Wait` is made. Taking off the
// tolerance lets a sum of frame lengths that falls just short through rounding still count.
std::function<bool()> HasPassed(double seconds, double (*clock)()) {
    const double end = clock() + seconds - FrameClock::Tolerance;
    return [end, clock] { return clock() >= end; };
}

}  // namespace

/// Shared with the scheduler, because testing it may stop the very coroutine that waits on it.
struct Wait::Condition {
    bool IsOver() {
        try {
            return test();
        } catch (...) {
            // A throwing test counts as over, and the error is kept until `await_resume` can throw
            // it inside the waiting coroutine.
            error = std::current_exception();
            return true;
        }
    }

    std::function<bool()> test;
    std::exception_ptr error;
};

Wait::Wait(Kind kind, double seconds) : kind(kind), seconds(seconds) {}

Wait::Wait(std::function<bool()> isOver)
    : kind(Kind::Condition), condition(std::make_shared<Condition>(Condition{std::move(isOver), nullptr})) {}

bool Wait::Suspend(Coroutine& waiter) const {
    if (!waiter.IsAlive()) {
        return true;
    }
    Scheduler& scheduler = Slot<Scheduler>();
    switch (kind) {
        case Kind::NextFrame:
            scheduler.WaitAfterUpdate(waiter, nullptr);
            break;
        case Kind::EndOfFrame:
            scheduler.WaitForEndOfFrame(waiter);
            break;
        case Kind::ScaledSeconds:
            scheduler.WaitAfterUpdate(waiter, HasPassed(seconds, Time::ScaledTime));
            break;
        case Kind::RealSeconds:
            scheduler.WaitAfterUpdate(waiter, HasPassed(seconds, Time::RealTime));
            break;
        case Kind::Condition:
            if (condition->IsOver()) {
                // The test may have ended the waiter, which must then stay suspended; a live one
                // goes on without waiting for a frame.
                return !waiter.IsAlive();
            }
            scheduler.WaitAfterUpdate(waiter, [shared = condition] { return shared->IsOver(); });
            break;
    }
    return true;
}

void Wait::await_resume() const {
    if (condition && condition->error) {
        std::rethrow_exception(condition->error);
    }
}

Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait WaitSeconds(double seconds) {
    return Wait(Wait::Kind::ScaledSeconds, seconds);
}

Wait WaitRealSeconds(double seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

Wait WaitUntil(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Wait WaitWhile(std::function<bool()> condition) {
    return Wait([test = std::move(condition)] { return !test(); });
}

}  // namespace brinehold
