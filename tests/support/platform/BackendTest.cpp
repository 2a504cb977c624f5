#include "support/platform/BackendTest.h"

#include <chrono>
#include <thread>

#include "platform/async/BackgroundWork.h"
#include "platform/async/FrameLoop.h"

namespace brinehold {
namespace {

constexpr double FrameSeconds = 1.0 / 30;
constexpr int PatienceSeconds = 30;

}  // namespace

BackendTest::BackendTest() : peers({.dataFolder = dataFolder.Path() / "backend"}) {
    peers.RecordRequests();
    options.backendUrl = peers.Url();
    Restart();
}

BackendTest::~BackendTest() {
    EXPECT_THAT(peers.Run([](backend::Backend& backend) { return backend.TakeFailures(); }), testing::IsEmpty());
}

void BackendTest::StepUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(PatienceSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw TimeoutError("What the test waited for did not happen");
        }
        Slot<BackgroundWork>().WaitUntilIdle(PatienceSeconds);
        Slot<FrameLoop>().Step(FrameSeconds);
        // What a peer pushes unasked is not counted as background work, so the threads need a turn.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

}  // namespace brinehold
