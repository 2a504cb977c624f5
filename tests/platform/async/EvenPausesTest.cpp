#include "platform/async/EvenPauses.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace brinehold {
namespace {

using namespace std::chrono_literals;
using Clock = EvenPauses::Clock;

/// A clock that moves only when the pauses sleep, and a system that wakes them `late` after the time they asked for.
struct LateSystem {
    explicit LateSystem(Clock::duration late) : late(late) {}

    EvenPauses::Sleeper Sleeper() {
        return {[this] { return now; }, [this](Clock::time_point end) { now = std::max(now, end + late); }};
    }

    Clock::duration late;
    Clock::time_point now{};
};

TEST(EvenPausesTest, ManyPausesLastAsLongAsTheyAskWhateverTheSystemsLateness) {
    for (const Clock::duration late : {Clock::duration::zero(), Clock::duration(3ms), Clock::duration(25ms)}) {
        LateSystem system(late);
        EvenPauses pauses(10ms, system.Sleeper());
        for (int step = 0; step < 10; ++step) {
            pauses.Pause();
        }
        const Clock::duration spent = system.now - Clock::time_point{};
        EXPECT_GE(spent, 100ms) << late.count();
        EXPECT_LE(spent, 100ms + late) << late.count();
    }
}

TEST(EvenPausesTest, AZeroPauseNeverSleeps) {
    LateSystem system(1ms);
    EvenPauses pauses(Clock::duration::zero(), system.Sleeper());
    pauses.Pause();
    EXPECT_EQ(system.now, Clock::time_point{});
}

}  // namespace
}  // namespace brinehold
