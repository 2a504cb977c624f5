/*
 * Gathers raw events between frames and turns them into one `InputFrame` when the frame loop
 * reaches its input phase. Fingers and keystrokes wait in queues, and an event that would hide an
 * earlier one stays there for a later frame. Wheel notches also drive a pinch of two made-up
 * touches, which are added to the same list as the real ones. While that pinch lasts, real finger
 * events are held back.
 */
#include "platform/render/InputQueue.h"

#include <algorithm>
#include <utility>

#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Maths.h"

namespace brinehold {

namespace {

constexpr int FirstWheelFinger = 1000;
/// The wheel's fingers start far apart, so that they have room to close for as long as the wheel turns.
constexpr float WheelStartSpread = 8000;
constexpr float WheelPixelsPerNotch = 90;
// The share of the remaining gap that the spread closes in each frame, whatever the frame's
// length.
constexpr float WheelEasing = 0.45f;
/// Longer than a double tap, so that the lifts of two pinches in a row are never taken for one.
constexpr float WheelLingerSeconds = 0.45f;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

InputQueue::InputQueue() {
    Slot<FrameLoop>().On(FramePhase::Input, this, [this] { BeginFrame(); });
    Slot<FrameLoop>().pauseChanged.Add(this, [this](bool paused) {
        if (paused) {
            CancelFingers();
        }
    });
}

void InputQueue::FingerDown(int fingerId, Vector2 position) {
    fingerEvents.push_back({fingerId, TouchPhase::Began, position});
}

void InputQueue::FingerMove(int fingerId, Vector2 position) {
    fingerEvents.push_back({fingerId, TouchPhase::Moved, position});
}

void InputQueue::FingerUp(int fingerId, Vector2 position) {
    fingerEvents.push_back({fingerId, TouchPhase::Ended, position});
}

// Events not yet dealt are dropped, and the cancellations reach the game at a later BeginFrame.
// One for a touch that has gone by then finds no match in TryApply and is discarded.
void InputQueue::CancelFingers() {
    fingerEvents.clear();
    for (const Touch& touch : frame.touches) {
        fingerEvents.push_back({touch.fingerId, TouchPhase::Canceled, touch.position});
    }
}

void InputQueue::Hover(Vector2 position) {
    hover = position;
}

void InputQueue::TurnWheel(float notches) {
    wheel += notches;
}

void InputQueue::PressKey(Key key) {
    keystrokes.push_back({key, {}});
}

void InputQueue::Type(const std::string& text) {
    keystrokes.push_back({std::nullopt, text});
}

void InputQueue::BeginFrame() {
    frame.wheel = std::exchange(wheel, 0);
    AgeTouches();
    // A waiting finger event makes UpdateWheelPinch end the pinch in this frame, so the real
    // finger appears in the next one, after the made-up fingers have lifted.
    if (!wheelPinch) {
        DealFingerEvents();
    }
    // The pointer comes before the pinch, which takes its centre from this frame's pointer
    // position.
    UpdatePointer();
    UpdateWheelPinch();
    DealKeyboard();
}

void InputQueue::AgeTouches() {
    // A finished touch has been visible for one whole frame by now. The wheel's touches are built
    // anew in each frame.
    std::erase_if(frame.touches, [](const Touch& touch) { return IsOver(touch) || touch.fromWheel; });
    for (Touch& touch : frame.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

void InputQueue::DealFingerEvents() {
    // Stops at the first event that must wait, even if later ones belong to other fingers, so the
    // order across fingers is kept.
    while (!fingerEvents.empty() && TryApply(fingerEvents.front())) {
        fingerEvents.pop_front();
    }
}

/// False when the event must wait for the next frame, because it would hide a phase that the game has not seen yet.
bool InputQueue::TryApply(const FingerEvent& event) {
    const auto touch = std::find_if(frame.touches.begin(), frame.touches.end(),
                                    [&](const Touch& candidate) { return candidate.fingerId == event.fingerId; });
    if (touch == frame.touches.end()) {
        if (event.phase == TouchPhase::Began) {
            if (frame.touches.empty()) {
                primaryFinger = event.fingerId;
            }
            frame.touches.push_back({.fingerId = event.fingerId, .position = event.position});
        }
        // A move or lift of an unknown finger counts as dealt; otherwise it would block the queue
        // for good.
        return true;
    }
    const bool lifts = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
    // Down, move and up queued together therefore take three frames: Began, then Moved, then
    // Ended.
    if (touch->phase == TouchPhase::Began || IsOver(*touch) || (lifts && touch->phase == TouchPhase::Moved)) {
        return false;
    }
    if (lifts || event.position != touch->position) {
        touch->phase = lifts ? event.phase : TouchPhase::Moved;
        // Several moves in one frame add up: from x = 10 to 14 and then 20 gives a delta of 10.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
    }
    return true;
}

void InputQueue::UpdatePointer() {
    const auto touch = std::find_if(frame.touches.begin(), frame.touches.end(),
                                    [this](const Touch& candidate) { return candidate.fingerId == primaryFinger; });
    const bool present = touch != frame.touches.end();
    frame.pointerWentDown = present && touch->phase == TouchPhase::Began;
    frame.pointerWentUp = present && IsOver(*touch);
    frame.pointerIsDown = present && !IsOver(*touch);
    if (present) {
        frame.pointerPosition = touch->position;
    } else if (hover) {
        frame.pointerPosition = *std::exchange(hover, std::nullopt);
    }
    // The finger is forgotten in the frame that reports its lift, so a later finger with the same
    // id is not primary by accident.
    if (!frame.pointerIsDown) {
        primaryFinger.reset();
    }
}

/// A frame has text or keys but never both, or "a", backspace, "b" could not be told from "ab", backspace.
void InputQueue::DealKeyboard() {
    frame.keys.clear();
    frame.typedText.clear();
    // The first entry decides the kind, and the loop stops where the kind changes.
    const bool dealKeys = !keystrokes.empty() && keystrokes.front().key;
    while (!keystrokes.empty() && keystrokes.front().key.has_value() == dealKeys) {
        if (const auto key = keystrokes.front().key) {
            frame.keys.push_back(*key);
        }
        frame.typedText += keystrokes.front().text;
        keystrokes.pop_front();
    }
}

/// The two fingers appear already moving, so that they start a pinch without first pressing what lies under them.
void InputQueue::UpdateWheelPinch() {
    if (frame.wheel != 0 && !wheelPinch && frame.touches.empty()) {
        wheelPinch = WheelPinch{frame.pointerPosition, WheelStartSpread, WheelStartSpread};
    }
    if (!wheelPinch) {
        return;
    }
    WheelPinch& pinch = *wheelPinch;
    const float previousSpread = pinch.spread;
    // Eased before this frame's notches are counted, so a turn shows one frame later: one notch
    // towards the player sets the target to 7910, and the next frame moves the spread from 8000 to
    // 7959.5.
    pinch.spread = Maths::Lerp(pinch.spread, pinch.targetSpread, WheelEasing);
    pinch.secondsLeft -= Time::UnscaledDeltaTime();
    if (frame.wheel != 0) {
        // Stops at 0, where the fingers meet, so that they never cross.
        pinch.targetSpread = std::max(0.0f, pinch.targetSpread + frame.wheel * WheelPixelsPerNotch);
        pinch.secondsLeft = WheelLingerSeconds;
    }
    const bool ends = pinch.secondsLeft <= 0 || !fingerEvents.empty();
    for (int finger = 0; finger < 2; ++finger) {
        const Vector2 side{finger == 0 ? -0.5f : 0.5f, 0};
        // Each finger takes half the change: when the spread shrinks by 40.5, the left one moves
        // 20.25 right and the other 20.25 left.
        frame.touches.push_back({FirstWheelFinger + finger, ends ? TouchPhase::Ended : TouchPhase::Moved,
                                 pinch.center + side * pinch.spread, side * (pinch.spread - previousSpread), true});
    }
    if (ends) {
        wheelPinch.reset();
    }
}

}  // namespace brinehold
