#pragma once

#include <chrono>
#include <functional>

namespace brinehold {

/// How the pacing below reads the time and sleeps; a test stands in for the system's. The system wakes a sleeping
/// thread late, by a tenth of a millisecond on a quiet machine and by a millisecond or more on a busy one, and both
/// make up for that lateness instead of passing it on.
struct PacingClock {
    using Clock = std::chrono::steady_clock;

    static PacingClock System();

    std::function<Clock::time_point()> now;
    std::function<void(Clock::time_point)> sleepUntil;
};

/// Pauses the calling thread for the same time at each call, as work that is spread out for the eye to follow does. A
/// pause takes the lateness of the one before it off its own, so that many pauses last as long in all as they ask for,
/// and not a little longer each.
class EvenPauses {
public:
    using Clock = PacingClock::Clock;

    explicit EvenPauses(Clock::duration pause, PacingClock clock = PacingClock::System());

    void Pause();

private:
    Clock::duration pause;
    PacingClock clock;
    /// How much longer than they asked for the pauses so far have lasted.
    Clock::duration lateness{};
};

/// Starts frames at an even rate, each a period after the one before it was due, so that a late wake-up or a frame
/// that overran its period a little does not push the later frames back: the next one starts at once and those after it
/// keep to the beat. A frame that overran by more than a whole period starts a new beat instead, so that it is not made
/// up for by a burst of hurried frames.
class FrameSchedule {
public:
    using Clock = PacingClock::Clock;

    /// The first frame is due now.
    explicit FrameSchedule(PacingClock clock = PacingClock::System());

    /// Sleeps until the next frame is due at the given rate.
    void WaitForNextFrame(int framesPerSecond);

private:
    PacingClock clock;
    Clock::time_point due;
};

}  // namespace brinehold
