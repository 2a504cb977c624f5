#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Rect.h"

namespace brinehold {

class Node;

/// A widget that the player can see.
struct VisibleWidget {
    Handle<Node> node;
    /// How many nodes lie between it and its canvas.
    int depth = 0;
    /// The part that is neither clipped nor off the screen, in pixels.
    Rect rect;
    /// What a label says, without markup.
    std::string text;
    std::string sprite;
    bool overflows = false;
    /// It is a control, or has some other handler of touches.
    bool takesTouches = false;
    /// It is a control that does not answer at present.
    bool disabled = false;
};

/// What a tree of widgets looks like on the screen.
struct WidgetOutline {
    /// Around everything that it draws, in pixels, including what lies beyond the screen; empty when it draws
    /// nothing.
    Rect drawn;
    /// A control in it answers touches.
    bool hasControl = false;
};

/// Questions about the interface as a whole. Points are screen pixels. The interface draws itself and reads the
/// player's input by itself from the moment that the first widget exists.
namespace Widgets {

/// The frontmost node that stops a touch at the point; empty where a touch reaches the world.
Handle<Node> HitTest(Vector2 screenPoint);
/// The node that would be told of a tap there: the one that is hit, or the control that it is part of.
Handle<Node> TapTarget(Vector2 screenPoint);

/// The rectangles of the tree's widgets that keep a touch from what lies behind them, seen or not, and of its shown
/// controls while they are locked.
std::vector<Rect> TouchStoppers(const Node& root);
/// The tree as if it stood alone: a fade or lock of its ancestors does not count.
WidgetOutline OutlineOf(const Node& root);

/// Back to front, parents before their children. What merely lies behind something else is included.
std::vector<VisibleWidget> Visible();

/// Lays out every canvas now instead of at the end of the frame.
void ForceUpdateCanvases();

}  // namespace Widgets

}  // namespace brinehold
