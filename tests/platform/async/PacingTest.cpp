/*
 * Checks the timing of pauses and frames on a simulated clock, so that no real time is spent and
 * the lateness is exact. The pacing classes move the time of LateSystem by sleeping, while a test
 * adds to it directly to represent work done in a frame.
 */
#include "platform/async/Pacing.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace brinehold {
namespace {

using namespace std::chrono_literals;
using Clock = PacingClock::Clock;

/// A clock that moves only when told to or when the pacing sleeps, and a system that wakes it `late` after the time
/// that it asked for.
struct LateSystem {
    explicit LateSystem(Clock::duration late) : late(late) {}

    PacingClock Pacing() {
        // The max keeps time from running backwards when the requested end has long passed. Both
        // lambdas hold this, so the LateSystem must outlive whatever uses the clock.
        return {[this] { return now; }, [this](Clock::time_point end) { now = std::max(now, end + late); }};
    }

    Clock::duration Since(Clock::time_point start) const { return now - start; }

    Clock::duration late;
    Clock::time_point now{};
};

TEST(PacingTest, ManyPausesLastAsLongAsTheyAskWhateverTheSystemsLateness) {
    for (const Clock::duration late : {Clock::duration::zero(), Clock::duration(3ms), Clock::duration(25ms)}) {
        LateSystem system(late);
        EvenPauses pauses(10ms, system.Pacing());
        for (int step = 0; step < 10; ++step) {
            pauses.Pause();
        }
        EXPECT_GE(system.Since({}), 100ms) << late.count();
        // Lateness may show once but must not add up: at 25ms late, ten separate sleeps would take
        // 350ms, while the limit is 125ms.
        EXPECT_LE(system.Since({}), 100ms + late) << late.count();
    }

    LateSystem system(1ms);
    EvenPauses none(Clock::duration::zero(), system.Pacing());
    none.Pause();
    EXPECT_EQ(system.Since({}), Clock::duration::zero());
}

TEST(PacingTest, FramesKeepTheirRateWhenLateAndAreNotHurriedAfterAnOverlongOne) {
    LateSystem system(2ms);
    FrameSchedule schedule(system.Pacing());
    for (int frame = 0; frame < 30; ++frame) {
        system.now += frame == 10 ? 45ms : 5ms;
        schedule.WaitForNextFrame(30);
    }
    EXPECT_GE(system.Since({}), 1s);
    EXPECT_LE(system.Since({}), 1s + system.late);

    // The 45ms frame above is made up for by later ones, but 100ms is about three frame lengths.
    // The schedule then starts afresh, and the next frame gets its full 33ms.
    system.now += 100ms;
    schedule.WaitForNextFrame(30);
    const Clock::time_point afterOverlong = system.now;
    schedule.WaitForNextFrame(30);
    EXPECT_GE(system.now - afterOverlong, 33ms);
}

}  // namespace
}  // namespace brinehold
