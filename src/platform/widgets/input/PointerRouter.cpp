/*
 * Turns the touches of each update into calls on the scripts under the finger. What a press
 * concerns is settled when the finger lands: Begin records the node that was hit and the nearest
 * pointer handlers above it. Later touches of that finger go through Move, which may hand the
 * press to a drag handler, and a lifted or cancelled finger ends in End. The wheel has no press
 * and is offered to the drag handlers under the pointer.
 */
#include "platform/widgets/input/PointerRouter.h"

#include "platform/core/Reports.h"
#include "platform/render/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Widgets.h"

namespace brinehold {
namespace {

constexpr float DragThresholdInScreenHeights = 0.012f;

template <class Handler>
std::vector<Handle<Handler>> HandlersOn(const Node& node) {
    std::vector<Handle<Handler>> handlers;
    for (Script* script : node.Scripts()) {
        auto* handler = dynamic_cast<Handler*>(script);
        // A script that declines touches does not count, so the search upwards can pass its node
        // and reach a parent.
        if (handler && script->IsActiveAndEnabled() && handler->TakesTouches()) {
            handlers.emplace_back(handler);
        }
    }
    return handlers;
}

/// Nearest first.
std::vector<Handle<IPointerDragHandler>> DragHandlersFrom(const Handle<Node>& hit) {
    std::vector<Handle<IPointerDragHandler>> handlers;
    for (const Node* node = hit.Get(); node; node = node->Parent()) {
        const auto own = HandlersOn<IPointerDragHandler>(*node);
        handlers.insert(handlers.end(), own.begin(), own.end());
    }
    return handlers;
}

Handle<Node> PressTargetFrom(const Handle<Node>& hit) {
    Node* node = hit.Get();
    while (node && HandlersOn<IPointerHandler>(*node).empty()) {
        node = node->Parent();
    }
    return node;
}

template <class Handler>
void Tell(const Handle<Handler>& handler, void (Handler::*step)(const PointerEvent&), const PointerEvent& event) {
    if (handler) {
        Guarded([&] { (handler.Get()->*step)(event); });
    }
}

void TellAll(const std::vector<Handle<IPointerHandler>>& handlers, void (IPointerHandler::*step)(const PointerEvent&),
             const PointerEvent& event) {
    for (const auto& handler : handlers) {
        Tell(handler, step, event);
    }
}

}  // namespace

Handle<Node> PointerRouter::PressTarget(Vector2 screenPoint) {
    return PressTargetFrom(Widgets::HitTest(screenPoint));
}

void PointerRouter::Update() {
    for (const Touch& touch : Input::Touches()) {
        if (!touch.fromWheel) {
            Route(touch);
        }
    }
    if (Input::Wheel() != 0) {
        TurnWheel(Input::Wheel());
    }
}

void PointerRouter::Route(const Touch& touch) {
    PointerEvent event{touch.fingerId, touch.position, touch.deltaPosition, touch.position};
    if (touch.phase == TouchPhase::Began) {
        // A press still stored under the same finger id is replaced. It gets no release.
        presses.insert_or_assign(touch.fingerId, Begin(event));
        return;
    }
    const auto found = presses.find(touch.fingerId);
    if (found == presses.end()) {
        return;
    }
    event.pressPosition = found->second.start;
    // The last touch counts as a move too, so a quick swipe that lifts at once is taken as a drag
    // and not as a click.
    Move(found->second, event);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        // The press leaves the map before its handlers run, yet stays alive until End returns.
        End(presses.extract(found).mapped(), event, touch.phase == TouchPhase::Ended);
    }
}

PointerRouter::Press PointerRouter::Begin(const PointerEvent& event) {
    Press press;
    press.start = event.position;
    press.hit = Widgets::HitTest(event.position);
    press.target = PressTargetFrom(press.hit);
    if (press.target) {
        press.handlers = HandlersOn<IPointerHandler>(*press.target);
    }
    TellAll(press.handlers, &IPointerHandler::OnPointerDown, event);
    return press;
}

void PointerRouter::Move(Press& press, const PointerEvent& event) {
    // On a screen 1000 pixels high the finger must get more than 12 pixels away from where it
    // landed.
    const float threshold = DragThresholdInScreenHeights * Screen::Size().y;
    // If no handler wants the drag, "dragged" stays empty. The handlers are then asked again at
    // the next touch, and a click remains possible.
    if (!press.dragged && Vector2::Distance(event.position, press.start) > threshold) {
        BeginDrag(press, event);
    }
    Tell(press.dragged, &IPointerDragHandler::OnDrag, event);
}

void PointerRouter::BeginDrag(Press& press, const PointerEvent& event) {
    for (const auto& handler : DragHandlersFrom(press.hit)) {
        if (!handler->WantsDrag(event.position - press.start)) {
            continue;
        }
        press.dragged = handler;
        // When the drag goes to another node, such as a list around a button, the pressed scripts
        // are released now. Emptying their list keeps End from sending them a second release or a
        // click. Scripts on the dragging node itself stay pressed until the finger lifts.
        if (&HandleCast<Script>(handler)->GetNode() != press.target.Get()) {
            TellAll(std::exchange(press.handlers, {}), &IPointerHandler::OnPointerUp, event);
        }
        Tell(press.dragged, &IPointerDragHandler::OnBeginDrag, event);
        return;
    }
}

void PointerRouter::End(const Press& press, const PointerEvent& event, bool mayClick) {
    // Decided before OnPointerUp runs, because a handler may change what lies under the finger.
    const bool clicked = mayClick && !press.dragged && press.target && PressTarget(event.position) == press.target;
    TellAll(press.handlers, &IPointerHandler::OnPointerUp, event);
    if (clicked) {
        TellAll(press.handlers, &IPointerHandler::OnPointerClick, event);
    }
    Tell(press.dragged, &IPointerDragHandler::OnEndDrag, event);
}

void PointerRouter::TurnWheel(float notches) {
    for (const auto& handler : DragHandlersFrom(Widgets::HitTest(Input::PointerPosition()))) {
        // The handle is tested again because the OnWheel of a nearer handler may have destroyed
        // this one.
        if (handler && handler->OnWheel(notches)) {
            return;
        }
    }
}

}  // namespace brinehold
