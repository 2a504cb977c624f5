#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// The steps of one frame, in the order in which they run.
enum class FramePhase {
    Input,
    PostedWork,
    /// Fixed and Physics run as a pair, once for each fixed step that has fallen due: none, one or several times.
    Fixed,
    Physics,
    Update,
    Routines,
    Animation,
    Late,
    Layout,
    Draw,
    EndOfFrame,
};

/// The heartbeat of the application, reached as `Slot<FrameLoop>()`. The window's main loop or a test calls `Step`,
/// and everything that happens over time hangs on one of its phases. It also relays the system's notices of going
/// to the background, losing focus and quitting.
class FrameLoop {
public:
    /// Calls `listener` in every frame while `owner` lives, after the phase's earlier listeners. A listener added
    /// while its phase runs is first called the next time round. An exception ends that one call.
    void On(FramePhase phase, Owner owner, Action<> listener);

    /// Moves the clocks on by `seconds` of real time and runs one frame.
    void Step(double seconds);

    /// Each notice is raised only when it changes something.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    /// Asks whoever drives the loop to stop after this frame.
    void RequestQuit();

    bool IsPaused() const;
    bool IsQuitRequested() const;

    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quitting;

    int targetFrameRate = 30;
    /// How many display refreshes each shown frame waits for; 0 shows it at once.
    int vSyncCount = 0;

private:
    struct Listener;
    static constexpr std::size_t PhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

    void Run(FramePhase phase);
    void RunFixedSteps();

    std::array<std::vector<std::shared_ptr<Listener>>, PhaseCount> listeners;
    bool isStepping = false;
    bool isPaused = false;
    bool hasFocus = true;
    bool isQuitRequested = false;
    bool hasQuit = false;
};

}  // namespace brinehold
