/*
 * Runs one player's application inside a `TestWorld`, which owns the clock and the backend. Both
 * constructors go through `Install`, which creates the world or shares the first player's, and
 * then `Start` builds the application, joins it to the world and composes it. Time passes only
 * through the world, by `Step` or `Skip`. `Quit` and `Kill` remove just the application, so world
 * and data folder outlive a restart.
 */
#include "support/platform/driver/Installation.h"

#include <utility>

#include <fmt/format.h>

#include "backend/LocalBackend.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/render/InputQueue.h"
#include "platform/render/Screen.h"
#include "support/platform/driver/TestWorld.h"

namespace brinehold {

namespace {

// Rounds to the nearest frame, so a wait much shorter than a frame takes no step at all.
int FramesIn(double seconds) {
    return Numbers::RoundToInt(seconds / TestWorld::FrameSeconds);
}

}  // namespace

Installation::Installation(std::function<void()> compose, InstallationOptions options)
    : compose(std::move(compose)), options(std::move(options)) {
    Install(nullptr);
}

Installation::Installation(std::function<void()> compose, Installation& first, InstallationOptions options)
    : compose(std::move(compose)), options(std::move(options)) {
    Install(&first);
}

Installation::~Installation() {
    Quit();
}

void Installation::MakeCurrent() const {
    if (!application) {
        throw DriverError("The application is not running.");
    }
    Application::SetCurrent(application.get());
}

backend::LocalBackend& Installation::Backend() const {
    return world->Backend();
}

DateTime Installation::WorldTime() const {
    return world->Now();
}

void Installation::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        world->Step();
    }
    // Stepping a shared world may leave another player's application current, so this one is put
    // back.
    MakeCurrent();
}

void Installation::Wait(double seconds) {
    Step(FramesIn(seconds));
}

void Installation::WaitUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds) {
    if (!StepUntil(condition, limitSeconds)) {
        throw DriverError(fmt::format("Waited {} seconds in vain for {}.", limitSeconds, what));
    }
}

void Installation::Away(TimeSpan span) {
    MakeCurrent();
    Slot<FrameLoop>().NotifyFocus(false);
    Slot<FrameLoop>().NotifyPause(true);
    world->Skip(span);
    // Made current again because the skipped time belongs to the whole world; the slots below must
    // be this player's.
    MakeCurrent();
    Slot<FrameLoop>().NotifyFocus(true);
    Slot<FrameLoop>().NotifyPause(false);
    Step();
}

void Installation::Restart(TimeSpan closedFor) {
    Quit();
    world->Skip(closedFor);
    Start();
}

void Installation::Quit() {
    if (application) {
        MakeCurrent();
        Slot<FrameLoop>().NotifyQuit();
    }
    Kill();
}

void Installation::Kill() {
    if (application) {
        MakeCurrent();
        // The world has to let go of the application before it is destroyed.
        world->Leave(*application);
        application.reset();
    }
}

void Installation::Start() {
    if (application) {
        throw DriverError("The application is already running.");
    }
    application =
        std::make_unique<Application>(ApplicationOptions{.dataFolder = Folder(), .backendUrl = Backend().Url()});
    try {
        world->Join(*application);
        reports.Watch();
        // Each start uses up a seed: 1 at first, 2 after a restart. Runs can be repeated, yet no
        // start repeats the luck of the one before.
        Random::Seed(options.seed++);
        Device::Facts().locale = {};
        Screen::Resize(options.screen.width, options.screen.height);
        Slot<InputQueue>();
        compose();
        Step();
    } catch (...) {
        // If a constructor led here, the destructor will not run, so this is what takes the
        // half-started application out of a world that others may share.
        Kill();
        throw;
    }
}

bool Installation::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    MakeCurrent();
    // The condition is tested before the first step and after the last: a limit of 3 frames means
    // up to 3 steps and 4 tests, and a limit of 0 still tests once.
    for (int framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Installation::Install(Installation* first) {
    if (options.dataFolder.empty()) {
        options.dataFolder = temporaryFolder.Path();
    }
    claim = std::make_unique<DataFolder>(Folder());
    // The pointer is stored before its owners are counted below: a lone player adds 0 to the seed,
    // the second 1000, so seeds of 1 become 1 and 1001.
    world = first ? first->world : std::make_shared<TestWorld>(Folder() / "backend", options.startTime);
    // Two players with the same luck would pick the same names and the same moves.
    options.seed += 1000 * (world.use_count() - 1);
    Start();
}

}  // namespace brinehold
