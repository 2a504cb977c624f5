/*
 * Runs a frame as a fixed sequence of phases, each of which calls its own list of owned listeners.
 * `Step` winds the clock before the first phase, and the posted work, fixed steps and waiting
 * routines that follow go by it. The notices of pause, focus and quitting are kept apart from the
 * phases and may come between frames.
 */
#include "platform/async/FrameLoop.h"

#include <utility>

#include "platform/async/FrameClock.h"
#include "platform/async/MainThread.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Reports.h"

namespace brinehold {

struct FrameLoop::Listener {
    Owner owner;
    Action<> action;
};

void FrameLoop::On(FramePhase phase, Owner owner, Action<> listener) {
    auto& list = listeners.at(static_cast<std::size_t>(phase));
    list.push_back(std::make_shared<Listener>(Listener{std::move(owner), std::move(listener)}));
}

void FrameLoop::Step(double seconds) {
    if (isStepping) {
        throw InvalidOperationError("A frame cannot be stepped from inside a frame");
    }
    isStepping = true;
    Slot<FrameClock>().BeginFrame(seconds);
    Scheduler& scheduler = Slot<Scheduler>();

    Run(FramePhase::Input);
    MainThread::RunPostedWork();
    Run(FramePhase::PostedWork);
    RunFixedSteps();
    Run(FramePhase::Update);
    scheduler.ResumeAfterUpdate();
    Run(FramePhase::Routines);
    Run(FramePhase::Animation);
    Run(FramePhase::Late);
    Run(FramePhase::Layout);
    Run(FramePhase::Draw);
    scheduler.ResumeAtEndOfFrame();
    Run(FramePhase::EndOfFrame);
    isStepping = false;
}

void FrameLoop::RunFixedSteps() {
    FrameClock& clock = Slot<FrameClock>();
    // Each turn moves `fixedTime` on by one step until it has caught up with `scaledTime`. With
    // steps of 0.02 s, a first frame of 0.05 s runs two, and the 0.01 s left over counts towards
    // the next frame.
    while (clock.BeginFixedStep()) {
        Run(FramePhase::Fixed);
        Run(FramePhase::Physics);
    }
}

void FrameLoop::Run(FramePhase phase) {
    auto& list = listeners.at(static_cast<std::size_t>(phase));
    // A listener may call `On` for this same phase, and the push could reallocate the vector while
    // it is being walked.
    const auto snapshot = list;
    for (const auto& listener : snapshot) {
        // Asked just before the call, so a listener whose owner died through an earlier one in
        // this pass is skipped.
        if (listener->owner.IsAlive()) {
            Guarded([&] { listener->action(); });
        }
    }
    // The snapshot keeps the dead listeners' captures alive until the list is whole again.
    std::erase_if(list, [](const auto& listener) { return !listener->owner.IsAlive(); });
}

void FrameLoop::NotifyPause(bool paused) {
    // The new state is stored before the event is raised, so a handler that asks `IsPaused` gets
    // the new answer.
    if (std::exchange(isPaused, paused) != paused) {
        Guarded([&] { pauseChanged.Raise(paused); });
    }
}

void FrameLoop::NotifyFocus(bool focused) {
    if (std::exchange(hasFocus, focused) != focused) {
        Guarded([&] { focusChanged.Raise(focused); });
    }
}

void FrameLoop::NotifyQuit() {
    if (!std::exchange(hasQuit, true)) {
        Guarded([&] { quitting.Raise(); });
    }
}

void FrameLoop::RequestQuit() {
    // Only sets a flag: the running frame goes on to its end, and `quitting` is raised by
    // `NotifyQuit` alone.
    isQuitRequested = true;
}

bool FrameLoop::IsPaused() const {
    return isPaused;
}

bool FrameLoop::IsQuitRequested() const {
    return isQuitRequested;
}

}  // namespace brinehold
