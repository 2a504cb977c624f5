/*
 * Lets one object stand in the touch, hold, drag and pinch lists of a gesture service and pass
 * what it is offered to a static set of events. Watchers subscribe through `Events()` and need no
 * pointer to a service or a dispatcher.
 */
#pragma once

#include "app/base/gestures/GestureHandlers.h"
#include "platform/core/Event.h"

namespace brinehold {

/// Raises every gesture that reaches it as an event, for code that only watches. It never consumes one.
class GestureEventDispatcher : public ITouchHandler,
                               public ITouchHoldHandler,
                               public IDragHandler,
                               public IPinchHandler {
public:
    // Arguments are those of the handler method of the same kind.
    struct GestureEvents {
        Event<Vector3> OnTouchDown;
        Event<Vector3> OnTouchUp;
        Event<Vector3> OnDoubleTouch;
        Event<Vector3> OnDragStart;
        Event<Vector3> OnDrag;
        Event<Vector3> OnDragEnd;
        // A drag ends with either this or `OnDragEnd`, so state that is set up at the drag's start
        // must be released in both.
        Event<Vector3> OnDragCancel;
        Event<Vector3, Vector3> OnPinchStart;
        Event<Vector3, Vector3> OnPinch;
        Event<> OnPinchEnd;
        // The number is the time held so far. It is already above the configured minimum here,
        // since a hold begins only once that has passed.
        Event<Vector3, float> OnHoldStart;
        Event<Vector3, float> OnHold;
        Event<Vector3, float> OnHoldEnd;
    };

    /// Shared by the dispatchers of both gesture services.
    static GestureEvents& Events();

    bool HandleTouchDown(Vector3 screenPos) override;
    bool HandleTouchUp(Vector3 screenPos) override;
    bool HandleDoubleTouch(Vector3 screenPos) override;
    bool HandleTouchHoldStart(Vector3 screenPos, float holdTime) override;
    bool HandleTouchHold(Vector3 screenPos, float holdTime) override;
    bool HandleTouchHoldEnd(Vector3 screenPos, float holdTime) override;
    bool HandleDragStart(Vector3 screenPos) override;
    bool HandleDrag(Vector3 screenPos) override;
    bool HandleDragEnd(Vector3 screenPos) override;
    bool HandleDragCancel(Vector3 screenPos) override;
    bool HandlePinchStart(Vector3 firstScreenPos, Vector3 secondScreenPos) override;
    bool HandlePinch(Vector3 firstScreenPos, Vector3 secondScreenPos) override;
    bool HandlePinchEnd() override;
};

}  // namespace brinehold
