/*
 * Checks how tasks hand on results, failures and cancellation, and how work on other threads comes
 * back to the main one. Pending tasks are finished by a TaskCompletionSource that the test
 * completes by hand, by stepped frames or by a worker thread. Completing a source runs its waiters
 * before the call returns, while worker results and posts wait for a frame, so those tests step
 * frames before they look.
 */
#include "platform/async/Task.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/async/BackgroundWork.h"
#include "platform/async/MainThread.h"
#include "platform/async/Promise.h"
#include "platform/async/Tasks.h"
#include "platform/async/WorkerThread.h"
#include "support/platform/ApplicationTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using TaskTest = ApplicationTest;

Task<int> Doubled(Task<int> input, std::shared_ptr<int> resumes) {
    const int value = co_await input;
    ++*resumes;
    co_return value * 2;
}

// The message is taken by value because it is read after the wait, when a caller's temporary would
// be gone.
Task<> Failing(std::string message) {
    co_await NextFrame();
    throw Error(message);
}

struct Screen : virtual LifetimeOwner {
    Task<int> Load(Task<int> input, std::shared_ptr<int> resumes) { co_return co_await Doubled(input, resumes); }
    Task<int> Watch(Task<int> shared) { co_return co_await std::move(shared); }
};

TEST_F(TaskTest, ResultsReachEveryWaiterBeforeTheSourceReturns) {
    Screen screen;
    const TaskCompletionSource<int> source;
    const Task<int> task = screen.Load(source.GetTask(), std::make_shared<int>());
    int seen = 0;
    task.ContinueWith(this, [&](const Task<int>& done) { seen = done.Result(); });
    EXPECT_THROW(task.Result(), InvalidOperationError);

    EXPECT_TRUE(source.SetResult(21));
    EXPECT_FALSE(source.SetResult(5));

    EXPECT_EQ(seen, 42);
    EXPECT_EQ(screen.Watch(task).Result(), 42);
}

TEST_F(TaskTest, ADeadOwnerCancelsItsOwnCallsButNotSharedOnes) {
    const auto ownResumes = std::make_shared<int>();
    const TaskCompletionSource<int> source;
    const Task<int> shared = Doubled(source.GetTask(), std::make_shared<int>());
    auto screen = std::make_unique<Screen>();
    const Task<int> own = screen->Load(source.GetTask(), ownResumes);
    screen->Watch(shared);

    screen.reset();
    source.SetResult(1);

    EXPECT_TRUE(own.IsCanceled());
    // The inner Doubled was called from Load, so it ends with the screen as well: it is not
    // resumed, and its frame, which held the counter, is freed. The shared one began outside the
    // screen and completes, whatever became of Watch.
    EXPECT_EQ(*ownResumes, 0);
    EXPECT_EQ(ownResumes.use_count(), 1);
    EXPECT_EQ(shared.Result(), 2);
}

TEST_F(TaskTest, ALambdaKeepsItsCapturesAndObeysItsOwner) {
    Lifetime owner;
    const auto run = [&] {
        // A coroutine lambda reads its captures from the closure, not from its own frame, and this
        // closure is a temporary. Tasks::Run must therefore keep it until the task ends, or text
        // would dangle after the wait.
        return Tasks::Run(owner, [text = std::string(40, 'x')]() -> Task<std::size_t> {
            co_await NextFrame();
            co_return text.size();
        });
    };
    const auto finished = run();
    StepFrames();
    const auto dropped = run();
    owner.End();
    StepFrames();

    EXPECT_EQ(finished.Result(), 40);
    EXPECT_TRUE(dropped.IsCanceled());
}

TEST_F(TaskTest, OnlyAFailureThatNobodyLookedAtIsReported) {
    Failing("forgotten");
    Failing("ignored").IgnoreFailure();
    const Task<> all = Tasks::WhenAll({Tasks::Completed(), Failing("first"), Failing("second"), Tasks::Delay(1)});
    StepFrames(2);
    // Both failures have happened by now, but the joined task still waits for the one-second delay
    // before it ends with the first message.
    EXPECT_FALSE(all.IsCompleted());
    StepFrames(FramesPerSecond);

    EXPECT_EQ(all.ErrorMessage(), "first");
    EXPECT_EQ(reports.Take("forgotten"), 1);
}

TEST_F(TaskTest, TimeOutsAndCancellationRaceTheWork) {
    const TaskCompletionSource<int> never;
    const CancellationTokenSource root;
    const auto linked = CancellationTokenSource::CreateLinked(root.Token());
    const auto timedOut = Tasks::WithTimeout(never.GetTask(), 1);
    const auto inTime = Tasks::WithTimeout(Tasks::Delay(0.5), 1);
    const auto canceled = Tasks::WithCancellation(never.GetTask(), linked.Token());
    const auto first = Tasks::WhenAny({never.GetTask(), Tasks::Delay(60, root.Token())});
    root.CancelAfterRealSeconds(2);

    StepFrames(FramesPerSecond);
    EXPECT_THROW(timedOut.Result(), TimeoutError);
    EXPECT_TRUE(inTime.IsCompletedSuccessfully());
    EXPECT_FALSE(canceled.IsCompleted());

    StepFrames(FramesPerSecond);
    EXPECT_TRUE(canceled.IsCanceled());
    // Index 1 wins: cancelling root after two seconds ends the 60-second delay, and a canceled
    // task counts as finished.
    EXPECT_EQ(first.Result(), 1);
    root.Dispose();
    EXPECT_THROW(root.Cancel(), ObjectDisposedError);
}

TEST_F(TaskTest, APromiseChainHandsRejectionsAndThrowingHandlersToTheCatch) {
    std::string trace;
    const auto chain = [&](const Promise& promise) {
        promise.Then(this, [&] { trace += "then "; })
            .Then(this, [] { throw Error("thrown "); })
            .Catch(this, [&](const std::exception& error) { trace += error.what(); });
    };
    const Promise rejected;
    chain(rejected);
    chain(Promise::Resolved());
    // The resolved chain has already run while it was being built, hence its words come first. The
    // rejection skips both Then handlers, and the Resolve after it changes nothing.
    rejected.Reject(Error("rejected"));
    rejected.Resolve();

    EXPECT_EQ(trace, "then thrown rejected");
    EXPECT_TRUE(rejected.IsRejected());
}

TEST_F(TaskTest, WorkersShareTheApplicationAndCompleteInAFrame) {
    std::atomic<bool> mayFinish = false;
    const Task<Application*> found = RunOnWorker([&] {
        // Holds the worker until the main thread has seen it busy. Should the flag be set before
        // the worker gets here, wait returns at once.
        mayFinish.wait(false);
        return Application::CurrentOrNull();
    });
    const Task<> failed = RunOnWorker([] { throw Error("in the job"); });
    const WorkerThread thread([] { throw Error("on the thread"); });
    EXPECT_FALSE(Slot<BackgroundWork>().IsIdle());
    mayFinish = true;
    mayFinish.notify_all();

    ASSERT_TRUE(Slot<BackgroundWork>().WaitUntilIdle(30));
    // The job is over, but its result is delivered only in a frame.
    EXPECT_FALSE(found.IsCompleted());
    StepFrames();

    EXPECT_EQ(found.Result(), &Application::Current());
    EXPECT_EQ(failed.ErrorMessage(), "in the job");
    EXPECT_EQ(reports.Take("on the thread"), 1);
}

TEST_F(TaskTest, PostsFromOtherThreadsComeBackInTheSameFramesAndOrderWhicheverThreadWon) {
    std::vector<std::string> ran;
    const MainThread first;
    const MainThread second;
    // The second way back is used first, from another thread: its letter still runs after the first one's.
    std::thread([&] { second.Post(this, [&] { ran.push_back("second"); }); }).join();
    std::thread([&] { first.Post(this, [&] { ran.push_back("first"); }); }).join();
    // Posts run in the order in which their MainThread objects were made, then in posting order,
    // so this one still precedes "second".
    first.Post(this, [&] { ran.push_back("first again"); });
    StepFrames();
    EXPECT_THAT(ran, testing::ElementsAre("first", "first again", "second"));

    // Work begun in a frame may end before that frame takes its letters or after; it comes back in the next either way.
    ran.clear();
    Slot<FrameLoop>().On(FramePhase::Input, this, [&] {
        // Only the first of the two frames begins work; by the second, ran is no longer empty.
        if (ran.empty()) {
            MainThread().Post(this, [&] { ran.push_back("begun in the frame"); });
            ran.push_back("begun");
        }
    });
    StepFrames();
    EXPECT_THAT(ran, testing::ElementsAre("begun"));
    StepFrames();
    EXPECT_THAT(ran, testing::ElementsAre("begun", "begun in the frame"));
}

TEST_F(TaskTest, PostsAndTicketsOutliveTheirApplicationHarmlessly) {
    const MainThread old;
    BackgroundWork::Ticket ticket = Slot<BackgroundWork>().Begin();
    old.Post(this, [] { ADD_FAILURE(); });
    RunOnWorker([] { return 1; }).WhenCompleted(this, [] { ADD_FAILURE(); });
    Restart();

    old.Post(this, [] { ADD_FAILURE(); });
    // The ticket was issued before the restart, so giving it back must leave the new application's
    // count of work alone.
    ticket.reset();
    StepFrames();

    EXPECT_TRUE(Slot<BackgroundWork>().IsIdle());
}

}  // namespace
}  // namespace brinehold
