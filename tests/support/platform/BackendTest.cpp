/*
 * Points an application at a local backend and steps it frame by frame, each frame only after its
 * background work has settled.
 */
#include "support/platform/BackendTest.h"

#include <chrono>

#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "support/platform/Settle.h"

namespace brinehold {
namespace {

constexpr double FrameSeconds = 1.0 / 30;
constexpr int PatienceSeconds = 30;

}  // namespace

BackendTest::BackendTest() : peers({.dataFolder = dataFolder.Path() / "backend"}) {
    peers.RecordRequests();
    options.backendUrl = peers.Url();
    // The base constructor has already started an application, before the URL was known, so
    // another must start with it.
    Restart();
}

BackendTest::~BackendTest() {
    EXPECT_THAT(peers.Run([](backend::Backend& backend) { return backend.TakeFailures(); }), testing::IsEmpty());
}

void BackendTest::StepFrame() {
    Application* const application = &Application::Current();
    if (!SettleBackgroundWork(peers, std::span(&application, 1), PatienceSeconds)) {
        throw TimeoutError("A request or a message on a socket never finished");
    }
    Slot<FrameLoop>().Step(FrameSeconds);
}

void BackendTest::StepUntil(const std::function<bool()>& condition) {
    // The limit runs on a steady real clock, not on frames: a condition that is 60 seconds of game
    // time away needs 1800 frames before 30 real seconds have passed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(PatienceSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw TimeoutError("What the test waited for did not happen");
        }
        StepFrame();
    }
}

}  // namespace brinehold
