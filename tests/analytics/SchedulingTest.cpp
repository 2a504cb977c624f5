/*
 * Checks how work is handed to an owner thread and how unfinished tasks are repeated over frames.
 * A caller on another thread blocks until the owner runs ExecuteTasks or closes the dispatcher, so
 * the test thread has to keep serving it. The task manager moves on by calls of Update, which
 * stand for frames here.
 */
#include <future>

#include "analytics/scheduling/FrameControlledTaskManager.h"
#include "analytics/scheduling/ThreadDispatcher.h"
#include "platform/core/Errors.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using SchedulingTest = ApplicationTest;

TEST_F(SchedulingTest, AnotherThreadGetsTheResultOrTheErrorOfItsWork) {
    ThreadDispatcher dispatcher;
    auto caller = std::async(std::launch::async, [&] {
        EXPECT_THROW(dispatcher.ExecuteTasks(), InvalidOperationError);
        EXPECT_THROW(dispatcher.RunOnOwnerThread([] { throw IoError("leak"); }), IoError);
        return dispatcher.RunOnOwnerThread([] { return std::this_thread::get_id(); });
    });
    // Work that throws counts as taken too. The second piece is queued only after the first one's
    // error has reached the caller, so a single round may not find both.
    for (int taken = 0; taken < 2; taken += dispatcher.ExecuteTasks()) {
        std::this_thread::yield();
    }
    EXPECT_EQ(caller.get(), std::this_thread::get_id());
}

TEST_F(SchedulingTest, ClosingTheDispatcherReleasesItsCallers) {
    ThreadDispatcher dispatcher;
    auto caller = std::async(std::launch::async, [&] { dispatcher.RunOnOwnerThread([] {}); });
    EXPECT_EQ(caller.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    dispatcher.Close();
    EXPECT_THROW(caller.get(), std::exception);
}

TEST_F(SchedulingTest, AnUnfinishedTaskIsTriedAfterGrowingWaits) {
    FrameControlledTaskManager manager;
    std::vector<int> tries;
    int frame = 1;
    const auto task = [&] {
        tries.push_back(frame);
        return tries.size() == 9;
    };
    manager.Push("knock", task, /*removeIfExceptionOccurs=*/false);
    // The waits are 30, 45, 75, 150, 450, 900 and 3600 frames, and the last one repeats: 5251 +
    // 3600 = 8851. The ninth try returns true, which empties the manager and ends the loop.
    for (; !manager.IsEmpty(); ++frame) {
        manager.Update();
    }
    EXPECT_THAT(tries, testing::ElementsAre(1, 31, 76, 151, 301, 751, 1651, 5251, 8851));
}

TEST_F(SchedulingTest, TasksRunOldestFirstAndOneThatThrowsStaysOnlyWhenAsked) {
    FrameControlledTaskManager manager;
    std::string order;
    for (const std::string name : {"K", "R"}) {
        const auto task = [&order, name]() -> bool {
            order += name;
            throw Error("aground");
        };
        manager.Push(name, task, /*removeIfExceptionOccurs=*/name == "R");
    }
    manager.Update();
    manager.Update();
    // K throws, stays and runs again in the very next Update, without a growing wait, while R is
    // dropped after its first throw. Three throws make three reports.
    EXPECT_EQ(order, "KRK");
    EXPECT_EQ(reports.Take("aground"), 3);
    EXPECT_THROW(manager.Push("empty", {}, false), ArgumentError);
}

}  // namespace
}  // namespace brinehold
