/*
 * Steps the frame loop by hand in tenths of a second and reads, from the words that callbacks
 * append to one shared string, which delayed tasks and update listeners ran and in what order.
 */
#include "framework/scene/SceneAttachment.h"
#include "framework/scene/TaskSchedulerService.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

class TaskSchedulerTest : public ApplicationTest {
protected:
    static void Pass(int tenthsOfASecond) {
        for (int frame = 0; frame < tenthsOfASecond; ++frame) {
            Slot<FrameLoop>().Step(0.1);
        }
    }

    TaskSchedulerService scheduler;
    std::string ran;
};

TEST_F(TaskSchedulerTest, WaitsOnTheClockThatWasAskedForUnlessCancelled) {
    Time::SetTimeScale(0);
    // At time scale 0 this clock stands still, so its 450 ms run down only once the scale is 1
    // again.
    scheduler.ScheduleTask(this, 450, [&] { ran += "scaled "; });
    scheduler.ScheduleTaskRealtime(this, 450, [&] { ran += "real "; });
    const Action<> cancel = scheduler.ScheduleTaskRealtime(this, 100, [&] { ran += "cancelled "; });
    cancel();

    // Four frames make 400 ms, short of 450; the fifth makes 500 and lets the real-time task
    // through.
    Pass(4);
    EXPECT_EQ(ran, "");
    Pass(1);
    EXPECT_EQ(ran, "real ");
    Time::SetTimeScale(1);
    Pass(5);
    EXPECT_EQ(ran, "real scaled ");
}

TEST_F(TaskSchedulerTest, ATaskWhoseOwnerHasEndedIsNeverCalled) {
    {
        const Lifetime owner;
        scheduler.ScheduleTask(owner, 100, [&] { ran += "gone "; });
    }
    // This owner outlives the wait, so "kept " proves that the delay did pass.
    const Lifetime owner;
    scheduler.ScheduleTask(owner, 100, [&] { ran += "kept "; });
    Pass(2);
    EXPECT_EQ(ran, "kept ");
}

TEST_F(TaskSchedulerTest, AnOwnerHasOneUpdateListener) {
    const auto count = [&] { ran += '.'; };
    framework::SceneAttachment::AddUpdateListener(this, count);
    // Two frames give two dots; had the same owner been given two listeners, there would be four.
    framework::SceneAttachment::AddUpdateListener(this, count);
    Pass(2);
    framework::SceneAttachment::RemoveUpdateListener(this);
    Pass(1);

    EXPECT_EQ(ran, "..");
}

}  // namespace
}  // namespace brinehold
