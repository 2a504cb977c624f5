/*
 * Paces a thread against a replaceable clock: `EvenPauses` takes its last overshoot off the next
 * sleep, while `FrameSchedule` moves a due time on by one period per call.
 */
#include "platform/async/Pacing.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace brinehold {

PacingClock PacingClock::System() {
    return {[] { return Clock::now(); }, [](Clock::time_point end) { std::this_thread::sleep_until(end); }};
}

EvenPauses::EvenPauses(Clock::duration pause, PacingClock clock) : pause(pause), clock(std::move(clock)) {}

void EvenPauses::Pause() {
    if (pause <= Clock::duration::zero()) {
        return;
    }
    const Clock::duration asked = pause - lateness;
    if (asked <= Clock::duration::zero()) {
        lateness = -asked;
        return;
    }
    const Clock::time_point end = clock.now() + asked;
    clock.sleepUntil(end);
    lateness = clock.now() - end;
}

// Reads the member because the parameter has been moved from; `clock` must stay declared before
// `due`, as members are initialised in that order.
FrameSchedule::FrameSchedule(PacingClock clock) : clock(std::move(clock)), due(this->clock.now()) {}

void FrameSchedule::WaitForNextFrame(int framesPerSecond) {
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / std::max(1, framesPerSecond)));
    due += period;
    // At 20 frames per second, being 30 ms past the new due time keeps the beat, and being 70 ms
    // past it exceeds the period of 50 ms and starts afresh from now.
    if (clock.now() - due > period) {
        due = clock.now();
    }
    clock.sleepUntil(due);
}

}  // namespace brinehold
