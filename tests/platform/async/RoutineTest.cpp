/*
 * Checks when routines resume, what ends them and where their failures go. StartRoutine runs a
 * routine at once up to its first wait, and stepped frames then carry it on. Each routine is tied
 * to an owner, and the tests record frame numbers, counters or text from inside it to compare
 * afterwards.
 */
#include "platform/async/Routine.h"

#include "platform/async/Time.h"
#include "platform/core/Errors.h"
#include "support/platform/ApplicationTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using RoutineTest = ApplicationTest;

/// Counts frames in a routine that holds `counter`, so that its use count shows whether the frame was freed.
Routine CountFrames(std::shared_ptr<int> counter) {
    while (true) {
        co_await NextFrame();
        ++*counter;
    }
}

struct Lamp : virtual LifetimeOwner {
    // The lamp's own lifetime governs this routine too: destroying the lamp ends the wait inside
    // CountFrames, although StartRoutine was given another owner.
    Routine Blink(std::shared_ptr<int> counter) { co_await CountFrames(std::move(counter)); }
};

TEST_F(RoutineTest, WaitsEndOnTheirOwnClocks) {
    std::vector<int> frames;
    bool isOpen = false;
    StartRoutine(this, [&]() -> Routine {
        frames.push_back(Time::FrameCount());
        co_await WaitSeconds(0);
        co_await EndOfFrame();
        frames.push_back(Time::FrameCount());
        co_await WaitSeconds(1);
        frames.push_back(Time::FrameCount());
        Time::SetTimeScale(0);
        co_await WaitRealSeconds(0.1);
        co_await WaitUntil([] { return true; });
        frames.push_back(Time::FrameCount());
        co_await WaitUntil([&] { return isOpen; });
        frames.push_back(Time::FrameCount());
        co_await WaitSeconds(0.1);
        ADD_FAILURE() << "Scaled time stands still";
    });

    StepFrames(40);
    isOpen = true;
    StepFrames(10);

    // The 0 is noted before any frame. A wait of 0 seconds still takes one frame, and EndOfFrame
    // ends in that same frame 1. One second is 30 frames, giving 31, and 0.1 real seconds are 3
    // more, giving 34, as real time runs on at time scale 0. A condition already true costs no
    // frame, and isOpen, set after frame 40, is seen in 41.
    EXPECT_THAT(frames, testing::ElementsAre(0, 1, 31, 34, 41));
}

TEST_F(RoutineTest, ADelayBegunInAnUpdateWaitsForALaterFrame) {
    int calledIn = 0;
    Lifetime once;
    Slot<FrameLoop>().On(FramePhase::Update, once, [&] {
        // Ends the listener after its first call; otherwise frame 2 would begin another delay and
        // calledIn would end up as 3.
        once.End();
        CallAfterSeconds(this, 0, [&] { calledIn = Time::FrameCount(); });
    });
    StepFrames(3);
    EXPECT_EQ(calledIn, 2);
}

TEST_F(RoutineTest, EveryWayOfEndingStopsAndFreesNestedRoutines) {
    const auto counter = std::make_shared<int>();
    std::unique_ptr<Lamp> lamp;
    Lifetime starter;
    RoutineHandle handle;
    const Action<> endings[] = {[&] { handle.Stop(); }, [&] { lamp.reset(); }, [&] { starter.Renew(); },
                                [&] { Restart(); }};
    for (const Action<>& end : endings) {
        *counter = 0;
        lamp = std::make_unique<Lamp>();
        handle = StartRoutine(starter, lamp->Blink(counter));
        StepFrames(2);

        end();
        EXPECT_FALSE(handle.IsRunning());
        StepFrames(2);

        EXPECT_EQ(*counter, 2);
        // Only the test's own pointer is left, which shows that the suspended frame of CountFrames
        // was destroyed along with its parameter.
        EXPECT_EQ(counter.use_count(), 1);
    }
}

TEST_F(RoutineTest, ARoutineStoppedFromInsideRunsToItsNextWaitWithItsCallersLocalsIntact) {
    RoutineHandle handle;
    std::string trace;
    handle = StartRoutine(this, [&]() -> Routine {
        // Forty characters do not fit a string's usual inline buffer, so the text lies on the
        // heap, and reading it after the stop depends on the outer frame being alive.
        const std::string local(40, 'x');
        const auto inner = [&]() -> Routine {
            co_await NextFrame();
            handle.Stop();
            trace += local;
            co_await WaitUntil([] { return true; });
            trace += " inner went on";
        };
        co_await inner();
        trace += " outer went on";
    });
    StepFrames(3);
    EXPECT_EQ(trace, std::string(40, 'x'));
}

TEST_F(RoutineTest, ACallerDoesNotGoOnWhenItsOwnerDiedInsideTheRoutineItAwaited) {
    Lifetime owner;
    const auto suicide = [&]() -> Routine {
        owner.End();
        co_return;
    };
    StartRoutine(owner, [&]() -> Routine {
        co_await suicide();
        ADD_FAILURE();
    });
    StepFrames(2);
}

TEST_F(RoutineTest, FailuresTravelOutwardsAndAreReportedOnce) {
    bool wasCaught = false;
    bool waiterWentOn = false;
    const auto failing = []() -> Routine { co_await WaitUntil([]() -> bool { throw Error("bad condition"); }); };
    const RoutineHandle handle = StartRoutine(this, [&]() -> Routine {
        try {
            co_await failing();
        } catch (const Error&) {
            wasCaught = true;
        }
        co_await NextFrame();
        co_await failing();
    });
    StartRoutine(this, [&]() -> Routine {
        co_await handle;
        waiterWentOn = true;
    });
    EXPECT_FALSE(waiterWentOn);

    // One frame is enough: the condition is checked at once, so the first failure is caught before
    // this frame, NextFrame ends in it and the second failure follows straight away. That one
    // leaves the routine uncaught, is reported, and still releases the waiter.
    StepFrames();

    EXPECT_TRUE(wasCaught);
    EXPECT_TRUE(waiterWentOn);
    EXPECT_EQ(reports.Take("bad condition"), 1);
}

}  // namespace
}  // namespace brinehold
