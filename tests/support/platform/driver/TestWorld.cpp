/*
 * Moves several applications and one backend through time together, a thirtieth of a second per
 * step. The constructor, a step and a skip each set the shared time through the same method, so
 * the backend's clock agrees with it before an application runs. Each application is made current
 * just before its slots or its clock are touched.
 */
#include "support/platform/driver/TestWorld.h"

#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "support/platform/Settle.h"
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
    // Settling comes before the clock moves, so work begun in the last frame ends at the time it
    // was begun.
    if (!SettleBackgroundWork(*peers, applications, PatienceSeconds)) {
        throw DriverError("A request, a worker thread or a message on a socket never finished.");
    }
    SetTime(now.AddTicks(TimeSpan::FromSeconds(1).Ticks() / 30));
    for (Application* application : applications) {
        Application::SetCurrent(application);
        // A paused application still gets its thirtieth of a second, only without a frame.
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
