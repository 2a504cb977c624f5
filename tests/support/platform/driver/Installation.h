#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "platform/engine/CommandLine.h"
#include "support/platform/ReportWatcher.h"
#include "support/platform/TemporaryFolder.h"
#include "support/platform/driver/DriverError.h"

namespace brinehold {

class DataFolder;
class TestWorld;

namespace backend {
class LocalBackend;
}

struct InstallationOptions {
    /// A fresh, temporary folder when left empty.
    std::filesystem::path dataFolder;
    WindowSize screen{1920, 1080};
    DateTime startTime{2025, 6, 2, 12, 0, 0, DateTimeKind::Utc};
    std::uint64_t seed = 1;
};

/// The real application on one player's device, without a display and on the test's clock. After any call it is the
/// current application, so a test can look inside it.
class Installation {
public:
    /// `compose` fills the empty application, now and at every later start.
    explicit Installation(std::function<void()> compose, InstallationOptions options = {});
    /// A second player, who shares the first one's backend and clock and must be destroyed before the first.
    Installation(std::function<void()> compose, Installation& first, InstallationOptions options = {});
    ~Installation();

    void MakeCurrent() const;
    backend::LocalBackend& Backend() const;
    const std::filesystem::path& Folder() const { return options.dataFolder; }

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until the condition holds. Throws, naming `what`, when `limitSeconds` of the test's clock pass first.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds = 30);

    /// Goes to the background and comes back after that long.
    void Away(TimeSpan span);
    /// Quits, and starts again on the same data folder after that long.
    void Restart(TimeSpan closedFor = {});
    void Quit();
    /// Ends the application without any notice, as when the system kills it.
    void Kill();
    void Start();

    /// The test fails on every report that it does not take from here.
    ReportWatcher reports;

protected:
    /// Says whether the condition came to hold within the limit.
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds);
    /// The time on the test's clock, which moves on with every frame of any player and every while away.
    DateTime WorldTime() const;

private:
    void Install(Installation* first);

    std::function<void()> compose;
    InstallationOptions options;
    TemporaryFolder temporaryFolder;
    std::unique_ptr<DataFolder> claim;
    std::shared_ptr<TestWorld> world;
    std::unique_ptr<Application> application;
};

}  // namespace brinehold
