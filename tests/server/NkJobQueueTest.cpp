#include <memory>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "server/queues/NkAsyncMessageQueue.h"
#include "server/queues/NkNakamaQueue.h"
#include "server/session/NkStorageSession.h"
#include "support/platform/ApplicationTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using NkJobQueueTest = ApplicationTest;

// Jobs wait for the next frame, start in the order they came, and one queued by a running job still starts in that
// frame. A waited-for job reports its end, also when it fails.
TEST_F(NkJobQueueTest, JobsStartInOrderOnTheNextFrameAndAWaitedJobAlwaysEnds) {
    const Handle<NkAsyncMessageQueue> queue = NkAsyncMessageQueue::Instance();
    std::vector<std::string> ran;
    const Task<bool> first = queue->EnqueueAsync([&] {
        ran.push_back("first");
        queue->Enqueue([&] { ran.push_back("queued by the first"); });
    });
    const Task<bool> broken = queue->EnqueueAsync([&] {
        ran.push_back("broken");
        throw Error("The job broke.");
    });
    EXPECT_TRUE(ran.empty());

    StepFrames();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "broken", "queued by the first"}));
    EXPECT_TRUE(first.Result());
    ASSERT_TRUE(broken.IsCompleted());
    EXPECT_THROW(broken.Result(), Error);
    EXPECT_EQ(NkAsyncMessageQueue::Instance(), queue);
}

// A reload destroys the session while its calls wait in the queue; their callers still hear that they failed.
TEST_F(NkJobQueueTest, AQueuedCallWhoseSessionIsGoneEndsAsUnknownError) {
    auto session = std::make_unique<NkStorageSession>(false, false, true);
    const Handle<NkNakamaQueue> queue = NkNakamaQueue::Instance();
    const Task<NkResp> rpc = queue->EnequeRpc(session.get(), "ping", "{}", {});
    const Task<NkError> auth = queue->EnqueueUpdateAuth(session.get(), "login", false, {});
    queue->Reconnect(session.get());
    session.reset();

    StepFrames();
    ASSERT_TRUE(rpc.IsCompleted());
    EXPECT_EQ(rpc.Result().Error, NkError::ErrorUnknown);
    ASSERT_TRUE(auth.IsCompleted());
    EXPECT_EQ(auth.Result(), NkError::ErrorUnknown);
}

}  // namespace
}  // namespace brinehold
