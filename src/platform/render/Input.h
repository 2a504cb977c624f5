#pragma once

#include <string>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/Vector2.h"

namespace brinehold {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. Positions are screen pixels with y up.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
    /// One of the two make-believe fingers that turn the mouse wheel into a pinch. Widgets ignore these.
    bool fromWheel = false;
};

NAMED_ENUM(Key, Backspace, Delete, Enter, Escape, Tab, Left, Right, Up, Down, Home, End, Backquote);

/// What the player does in the current frame. The mouse counts as a finger while its left button is held.
/// A finger never goes down and up in one frame. Devices and tests feed this through `InputQueue`.
namespace Input {

/// Oldest finger first.
const std::vector<Touch>& Touches();
int TouchCount();
const Touch& GetTouch(int index);

/// The primary pointer is the finger that went down while no other was down. Without one, the position is the
/// mouse's, or where the last finger lifted.
Vector2 PointerPosition();
bool PointerWentDown();
bool PointerIsDown();
bool PointerWentUp();

/// Notches turned in this frame; away from the player is positive.
float Wheel();

/// Keys that went down or repeated in this frame, in order.
const std::vector<Key>& Keys();
bool KeyWentDown(Key key);

/// UTF-8 text typed or pasted in this frame.
const std::string& TypedText();

}  // namespace Input

}  // namespace brinehold
