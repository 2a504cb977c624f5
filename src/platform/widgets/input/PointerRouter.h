#pragma once

#include <map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/widgets/input/PointerHandlers.h"

namespace brinehold {

class Node;
struct Touch;

/// Follows each finger from the widget that it lands on, and tells handlers of presses, clicks, drags and the wheel.
class PointerRouter {
public:
    void Update();

    /// The node whose pointer handlers a press at the point would reach.
    static Handle<Node> PressTarget(Vector2 screenPoint);

private:
    struct Press {
        Vector2 start;
        Handle<Node> hit;
        Handle<Node> target;
        std::vector<Handle<IPointerHandler>> handlers;
        Handle<IPointerDragHandler> dragged;
    };

    void Route(const Touch& touch);
    static Press Begin(const PointerEvent& event);
    static void Move(Press& press, const PointerEvent& event);
    static void BeginDrag(Press& press, const PointerEvent& event);
    static void End(const Press& press, const PointerEvent& event, bool mayClick);
    static void TurnWheel(float notches);

    std::map<int, Press> presses;
};

}  // namespace brinehold
