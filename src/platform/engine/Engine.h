#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/WindowEvents.h"

namespace brinehold {

class Display;

/// Runs the current application in a window, in real time. As on a phone, no frames run in the background.
class Engine : public LifetimeOwner {
public:
    /// Opens the window. Throws `IoError` when there is no display.
    Engine(const std::string& title, WindowSize size);
    ~Engine() override;

    /// Steps frames until the player or the game quits, or the time is up, and then gives the notice of quitting.
    void Run(std::optional<double> timeLimitSeconds);

private:
    using Clock = std::chrono::steady_clock;

    void HandleEvents();
    void MeasureScreen();

    std::unique_ptr<Display> display;
    WindowEvents events;
};

}  // namespace brinehold
