#include "support/platform/driver/TestWorld.h"

#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "platform/async/BackgroundWork.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "support/platform/driver/DriverError.h"

namespace brinehold {

namespace {

constexpr double PatienceSeconds = 60;

}  // namespace

TestWorld::TestWorld(const std::filesystem::path& backendFolder, DateTime startTime)
    : peers(std::make_unique<backend::LocalBackend>(backend::BackendOptions{.dataFolder = backendFolder})) {
    SetTime(startTime);
}

TestWorld::~TestWorld() {
    for (const auto& failure : peers->Run([](backend::Backend& backend) { return backend.TakeFailures(); })) {
        ADD_FAILURE() << "A peer failed: " << failure;
    }
}

void TestWorld::Join(Application& application) {
    applications.push_back(&application);
    Application::SetCurrent(&application);
    Time::SetWallClock(now);
}

void TestWorld::Leave(Application& application) {
    std::erase(applications, &application);
}

void TestWorld::Step() {
    for (Application* application : applications) {
        if (!application->Slot<BackgroundWork>().WaitUntilIdle(PatienceSeconds)) {
            throw DriverError("A request or a worker thread never finished.");
        }
    }
    // Socket messages are no application's background work; waiting for the backend's thread gives them their turn.
    peers->Run([](backend::Backend&) {});
    SetTime(now.AddTicks(TimeSpan::FromSeconds(1).Ticks() / 30));
    for (Application* application : applications) {
        Application::SetCurrent(application);
        if (Slot<FrameLoop>().IsPaused()) {
            Time::Skip(FrameSeconds);
        } else {
            Slot<FrameLoop>().Step(FrameSeconds);
        }
    }
}

void TestWorld::Skip(TimeSpan span) {
    SetTime(now + span);
    for (Application* application : applications) {
        Application::SetCurrent(application);
        Time::Skip(span.TotalSeconds());
    }
}

void TestWorld::SetTime(DateTime time) {
    now = time;
    peers->clock.Set(now);
}

}  // namespace brinehold
