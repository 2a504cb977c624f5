#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/DateTime.h"

namespace brinehold {

class Application;

namespace backend {
class LocalBackend;
}

/// What the installations of one test share: the backend, and a clock that moves only when the test steps it.
class TestWorld {
public:
    static constexpr double FrameSeconds = 1.0 / 30;

    TestWorld(const std::filesystem::path& backendFolder, DateTime startTime);
    ~TestWorld();

    backend::LocalBackend& Backend() const { return *peers; }
    DateTime Now() const { return now; }

    /// An application takes part in time from `Join` until `Leave`.
    void Join(Application& application);
    void Leave(Application& application);

    /// Runs one frame of every application that is not in the background. Time stands still while a request or a
    /// worker thread is busy, so nothing times out because the machine is slow.
    void Step();
    /// Lets time pass without a frame.
    void Skip(TimeSpan span);

private:
    void SetTime(DateTime time);

    std::unique_ptr<backend::LocalBackend> peers;
    std::vector<Application*> applications;
    DateTime now;
};

}  // namespace brinehold
