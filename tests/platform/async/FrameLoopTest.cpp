/*
 * Drives the frame loop by hand with chosen step lengths and checks the phase order, the clocks in
 * Time and the pause and quit notices. Listeners write to a trace string, so one comparison covers
 * both which of them ran and in what order.
 */
#include "platform/async/FrameLoop.h"

#include <fmt/format.h>

#include "platform/async/Time.h"
#include "platform/core/Errors.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using FrameLoopTest = ApplicationTest;

TEST_F(FrameLoopTest, RunsPhasesInOrderAndGoesOnAfterAFailure) {
    FrameLoop& loop = Slot<FrameLoop>();
    std::string trace;
    Lifetime doomed;
    loop.On(FramePhase::Draw, this, [&] { trace += "draw"; });
    loop.On(FramePhase::Update, this, [&] {
        doomed.End();
        throw Error("broken update");
    });
    loop.On(FramePhase::Update, doomed, [&] { trace += "dead "; });
    loop.On(FramePhase::Update, this, [&] { trace += "update "; });
    loop.On(FramePhase::Physics, this, [&] { trace += "physics "; });
    loop.On(FramePhase::Fixed, this, [&] { trace += fmt::format("fixed({}) ", Time::DeltaTime()); });
    Time::SetFixedDeltaTime(0.1f);

    // A step of 0.25 holds two fixed steps of 0.1, each followed by physics, and the remaining
    // 0.05 runs none. The delta time is 0.1 inside the fixed phase and 0.25 again afterwards.
    loop.Step(0.25);

    EXPECT_EQ(trace, "fixed(0.1) physics fixed(0.1) physics update draw");
    EXPECT_EQ(reports.Take("broken update"), 1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
}

TEST_F(FrameLoopTest, OnlyScaledTimeIsScaledAndCutShort) {
    const DateTime start(2030, 5, 1, 12, 0, 0, DateTimeKind::Utc);
    Slot<FrameLoop>().Step(60);
    EXPECT_NEAR(Time::ScaledTime(), 1.0 / 3, 1e-6);

    Time::SetWallClock(start);
    Time::SetTimeScale(0);
    Slot<FrameLoop>().Step(2);
    Time::Skip(3600);

    EXPECT_EQ(Time::DeltaTime(), 0);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 2);
    // Real time counts 60 + 2 stepped and 3600 skipped seconds. The wall clock was set after the
    // first step, so it has moved by 3602 only, and the skip is not counted as a frame.
    EXPECT_EQ(Time::RealTime(), 3662);
    EXPECT_EQ(Time::UtcNow(), start.AddSeconds(3602));
    EXPECT_EQ(Time::FrameCount(), 2);
}

TEST_F(FrameLoopTest, RepeatedNoticesAreRaisedOnce) {
    FrameLoop& loop = Slot<FrameLoop>();
    std::string trace;
    loop.pauseChanged.Add(this, [&](bool paused) { trace += paused ? "pause " : "resume "; });
    loop.quitting.Add(this, [&] { trace += "quit"; });

    // The loop starts out unpaused, so the leading false raises nothing.
    for (const bool paused : {false, true, true, false}) {
        loop.NotifyPause(paused);
    }
    loop.NotifyQuit();
    loop.NotifyQuit();

    EXPECT_EQ(trace, "pause resume quit");
}

}  // namespace
}  // namespace brinehold
