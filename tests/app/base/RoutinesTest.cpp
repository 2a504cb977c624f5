/*
 * Checks routines that run across frames, the handles that report their end, and the relay of
 * pause and quit to listeners. The tests advance the frame loop by hand, so a routine moves on
 * exactly when Step is called. Stopping a routine and finishing it are different ends, and
 * completion is reported for the latter alone.
 */
#include "app/base/routines/RoutineService.h"
#include "app/base/routines/SceneAttachment.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Errors.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

// With a count of 0 the coroutine never suspends and is finished as soon as it has been started.
Routine WaitFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        co_await NextFrame();
    }
}

class GameRoutinesTest : public ApplicationTest {
protected:
    static void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Slot<FrameLoop>().Step(0.03);
        }
    }

    RoutineService service;
};

TEST_F(GameRoutinesTest, AHandleTellsOfTheEndEvenOfARoutineThatNeverWaits) {
    std::string ended;
    const auto slow = service.StartAsyncRoutine<std::string>(WaitFrames(2));
    slow->OnComplete(this, "slow", [&](const std::string& data) { ended += data; });
    // This routine is over before its callback is added, and the callback must run all the same.
    // The slow one passes on the data given to OnComplete.
    service.StartAsyncRoutine(WaitFrames(0))->OnComplete(this, [&] { ended += "instant "; });

    Step(1);
    EXPECT_TRUE(slow->Routine().IsRunning());
    Step(1);
    EXPECT_EQ(ended, "instant slow");
    EXPECT_TRUE(slow->IsCompleted());
}

TEST_F(GameRoutinesTest, AStoppedRoutineNeverCompletes) {
    const auto stoppedWithAll = service.StartAsyncRoutine(WaitFrames(1));
    // Stopping everything affects just what is running at that moment, so routines can be started
    // afterwards. After Dispose, a start is refused.
    service.StopAllRoutines();
    const auto stoppedAlone = service.StartAsyncRoutine(WaitFrames(1));
    const auto leftRunning = service.StartAsyncRoutine(WaitFrames(1));
    service.StopRoutine(stoppedAlone->Routine());
    Step(3);

    EXPECT_FALSE(stoppedWithAll->IsCompleted() || stoppedAlone->IsCompleted());
    EXPECT_TRUE(leftRunning->IsCompleted());

    service.Dispose();
    EXPECT_THROW(service.StartRoutine(WaitFrames(1)), InvalidOperationError);
}

TEST_F(GameRoutinesTest, TheAttachmentRelaysPauseAndQuitOnlyAfterItsFirstFrame) {
    std::vector<bool> pauses;
    bool quit = false;
    SceneAttachment::ListenPause(this, [&](bool paused) { pauses.push_back(paused); });
    SceneAttachment::ListenQuit(this, [&] { quit = true; });

    // No frame has run yet, so this pause is lost. The listeners hear what comes after the first
    // step.
    Slot<FrameLoop>().NotifyPause(true);
    Step(1);
    Slot<FrameLoop>().NotifyPause(false);
    Slot<FrameLoop>().NotifyQuit();

    EXPECT_THAT(pauses, testing::ElementsAre(false));
    EXPECT_TRUE(quit);
}

TEST_F(GameRoutinesTest, WaitRoutineEndsWithTheRoutineThatItStarted) {
    const RoutineHandle waiter = StartRoutine(this, SceneAttachment::WaitRoutine(WaitFrames(3)));
    Step(2);
    EXPECT_TRUE(waiter.IsRunning());
    // Four steps in all leave one to spare beyond the three frames, so the exact frame in which
    // the waiter ends is left open.
    Step(2);
    EXPECT_FALSE(waiter.IsRunning());
}

}  // namespace
}  // namespace brinehold
