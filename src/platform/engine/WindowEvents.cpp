/*
 * Translates window system events into input for the game and notices for the frame loop. The left
 * mouse button and real touches both end up as fingers in one input queue, in pixels with y
 * pointing up. The mouse state and the table of finger ids persist between events, so that a
 * release or a move is passed on only for a press that was passed on before. Minimizing the window
 * pauses the loop, and losing focus first lifts the mouse.
 */
#include "platform/engine/WindowEvents.h"

#include <memory>
#include <optional>
#include <utility>

#include <SDL.h>

#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/render/InputQueue.h"
#include "platform/render/Screen.h"

namespace brinehold {

namespace {

// The mouse keeps id 0 for itself, while touches use 1 to 999, so the two can be down together
// without being mixed up.
constexpr int MouseFingerId = 0;
constexpr int MostFingerIds = 999;

constexpr std::pair<SDL_Keycode, Key> KnownKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape}, {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
    {SDLK_BACKQUOTE, Key::Backquote},
};

void Paste() {
    // SDL hands over ownership of the text, which must be released with SDL_free rather than
    // delete.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text) {
        Slot<InputQueue>().Type(text.get());
    }
}

void ToggleFullScreen(SDL_Window* window) {
    // The desktop full screen flag includes this bit, so one test recognizes both kinds of full
    // screen.
    const bool isFull = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Slot<FrameLoop>().RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            HandleMouse(event);
            break;
        case SDL_MOUSEWHEEL:
            Slot<InputQueue>().TurnWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(event);
            break;
        case SDL_KEYDOWN:
            HandleKey(event);
            break;
        case SDL_TEXTINPUT:
            Slot<InputQueue>().Type(event.text.text);
            break;
        default:
            break;
    }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    FrameLoop& loop = Slot<FrameLoop>();
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            loop.NotifyPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimized window may come back maximized, so both events have to end the pause.
        case SDL_WINDOWEVENT_MAXIMIZED:
            loop.NotifyPause(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            loop.NotifyFocus(true);
            loop.NotifyPause(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of a held button may go to another window.
            LiftMouse();
            loop.NotifyFocus(false);
            break;
        default:
            break;
    }
}

void WindowEvents::HandleMouse(const SDL_Event& event) {
    const bool moves = event.type == SDL_MOUSEMOTION;
    // A real finger also arrives as a make-believe mouse.
    if ((moves ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) {
        return;
    }
    // The position is stored before any lift below, so that the finger goes up where the button
    // was released and not where the mouse was last seen.
    mousePosition = moves ? ToScreen(event.motion.x, event.motion.y) : ToScreen(event.button.x, event.button.y);
    InputQueue& queue = Slot<InputQueue>();
    queue.Hover(mousePosition);
    if (moves && mouseIsDown) {
        queue.FingerMove(MouseFingerId, mousePosition);
    }
    if (moves || event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    // Serves both press and release. A press that arrives while the button still counts as down
    // first ends the old touch, and a release after focus was lost does nothing.
    LiftMouse();
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouseIsDown = true;
        queue.FingerDown(MouseFingerId, mousePosition);
    }
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives touches as fractions of the window, counted from the top. On a screen of 800 by
    // 600, (0.25, 0.25) becomes (200, 450).
    const Vector2 position = Vector2::Scale({finger.x, 1 - finger.y}, Screen::Size());
    InputQueue& queue = Slot<InputQueue>();
    // The fingers on a laptop's touch pad belong to no window.
    if (event.type == SDL_FINGERDOWN && finger.windowID != 0) {
        // Ids run from 1 to 999 and then start over: 998 gives 999, and 999 gives 1. The table
        // maps SDL's own id to this one until the finger lifts.
        lastFingerId = lastFingerId % MostFingerIds + 1;
        fingerIds[finger.fingerId] = lastFingerId;
        queue.FingerDown(lastFingerId, position);
        return;
    }
    // A finger whose press was ignored has no entry, so its moves and release are dropped too.
    const auto known = fingerIds.find(finger.fingerId);
    if (known == fingerIds.end()) {
        return;
    }
    if (event.type == SDL_FINGERMOTION) {
        queue.FingerMove(known->second, position);
    } else {
        queue.FingerUp(known->second, position);
        fingerIds.erase(known);
    }
}

void WindowEvents::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& pressed = event.key.keysym;
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) != 0) {
        Paste();
    }
    // Key repeats are left out, or holding the key would flip the window back and forth.
    if (pressed.sym == SDLK_F11 && event.key.repeat == 0) {
        ToggleFullScreen(SDL_GetWindowFromID(event.key.windowID));
    }
    // Alt+Tab switches windows; the game must not take it for the Tab key.
    if (pressed.sym == SDLK_TAB && (pressed.mod & KMOD_ALT) != 0) {
        return;
    }
    for (const auto& [code, key] : KnownKeys) {
        if (code == pressed.sym) {
            Slot<InputQueue>().PressKey(key);
        }
    }
}

Vector2 WindowEvents::ToScreen(int x, int y) const {
    // Mouse events come in points from the top left. At 2 pixels per point and a screen height of
    // 1440, (100, 50) becomes (200, 1340).
    return {static_cast<float>(x) * pixelsPerPoint, Screen::Size().y - static_cast<float>(y) * pixelsPerPoint};
}

void WindowEvents::LiftMouse() {
    // Clears the flag as it reads it, so a second call sends no second release.
    if (std::exchange(mouseIsDown, false)) {
        Slot<InputQueue>().FingerUp(MouseFingerId, mousePosition);
    }
}

}  // namespace brinehold
