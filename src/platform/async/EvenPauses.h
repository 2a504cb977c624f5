#pragma once

#include <chrono>
#include <functional>

namespace brinehold {

/// Pauses the calling thread for the same time at each call, as work that is spread out for the eye to follow does.
/// The system wakes a sleeping thread late, by a tenth of a millisecond on a quiet machine and by a millisecond or
/// more on a busy one; a pause takes the lateness of the one before it off its own, so that many pauses last as long
/// in all as they ask for, and not a little longer each.
class EvenPauses {
public:
    using Clock = std::chrono::steady_clock;

    /// How the pauses read the time and sleep; a test stands in for the system's.
    struct Sleeper {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    explicit EvenPauses(Clock::duration pause);
    EvenPauses(Clock::duration pause, Sleeper sleeper);

    void Pause();

private:
    Clock::duration pause;
    Sleeper sleeper;
    /// How much longer than they asked for the pauses so far have lasted.
    Clock::duration lateness{};
};

}  // namespace brinehold
