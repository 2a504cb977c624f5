/*
 * Sleeps towards a deadline and carries the overshoot into the next call, so that successive
 * pauses correct one another through a single stored lateness.
 */
#include "platform/async/EvenPauses.h"

#include <thread>
#include <utility>

namespace brinehold {

EvenPauses::EvenPauses(Clock::duration pause)
    : EvenPauses(pause,
                 {[] { return Clock::now(); }, [](Clock::time_point end) { std::this_thread::sleep_until(end); }}) {}

EvenPauses::EvenPauses(Clock::duration pause, Sleeper sleeper) : pause(pause), sleeper(std::move(sleeper)) {}

void EvenPauses::Pause() {
    if (pause <= Clock::duration::zero()) {
        return;
    }
    const Clock::duration asked = pause - lateness;
    // With a pause of 2 ms and a lateness of 5 ms, `asked` is -3 ms: the call returns without
    // sleeping and 3 ms stay owed.
    if (asked <= Clock::duration::zero()) {
        lateness = -asked;
        return;
    }
    const Clock::time_point end = sleeper.now() + asked;
    sleeper.sleepUntil(end);
    lateness = sleeper.now() - end;
}

}  // namespace brinehold
