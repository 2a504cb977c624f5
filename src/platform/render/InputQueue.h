#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/render/Input.h"

namespace brinehold {

/// What `Input` answers with during one frame.
struct InputFrame {
    std::vector<Touch> touches;
    Vector2 pointerPosition;
    bool pointerWentDown = false;
    bool pointerIsDown = false;
    bool pointerWentUp = false;
    float wheel = 0;
    std::vector<Key> keys;
    std::string typedText;
};

/// Takes raw events from the window or a test, and deals them out at the start of each frame. A slot.
class InputQueue : public LifetimeOwner {
public:
    InputQueue();

    void FingerDown(int fingerId, Vector2 position);
    void FingerMove(int fingerId, Vector2 position);
    void FingerUp(int fingerId, Vector2 position);
    /// Takes every finger away without a lift, as going to the background does.
    void CancelFingers();
    /// Moves the mouse without pressing it.
    void Hover(Vector2 position);
    void TurnWheel(float notches);
    void PressKey(Key key);
    void Type(const std::string& text);

    const InputFrame& Current() const { return frame; }

private:
    struct FingerEvent {
        int fingerId = 0;
        TouchPhase phase = TouchPhase::Began;
        Vector2 position;
    };

    /// The pinch that stands in for the wheel while it turns.
    struct WheelPinch {
        Vector2 center;
        float spread = 0;
        float targetSpread = 0;
        float secondsLeft = 0;
    };

    void BeginFrame();
    void AgeTouches();
    void DealFingerEvents();
    bool TryApply(const FingerEvent& event);
    void UpdatePointer();
    void DealKeyboard();
    void UpdateWheelPinch();

    InputFrame frame;
    std::deque<FingerEvent> fingerEvents;
    std::optional<int> primaryFinger;
    std::optional<Vector2> hover;
    std::optional<WheelPinch> wheelPinch;
    float wheel = 0;
    /// Each entry is a key or some text, so that the two keep their order.
    struct Keystroke {
        std::optional<Key> key;
        std::string text;
    };
    std::deque<Keystroke> keystrokes;
};

}  // namespace brinehold
