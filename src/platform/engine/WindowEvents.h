#pragma once

#include <cstdint>
#include <map>

#include "platform/core/Vector2.h"

union SDL_Event;

namespace brinehold {

/// Makes a desktop behave as a phone: the mouse is a finger, the wheel a pinch, minimising is going to the background,
/// and closing the window, SIGINT or SIGTERM is quitting. It passes these on to `InputQueue` and `FrameLoop`.
class WindowEvents {
public:
    void Handle(const SDL_Event& event);

    /// Screen pixels to each of the desktop's own units, in which the mouse is reported.
    float pixelsPerPoint = 1;

private:
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    Vector2 ToScreen(int x, int y) const;
    void LiftMouse();

    Vector2 mousePosition;
    bool mouseIsDown = false;
    /// The small numbers that the system's fingers go by while they are down.
    std::map<std::int64_t, int> fingerIds;
    int lastFingerId = 0;
};

}  // namespace brinehold
