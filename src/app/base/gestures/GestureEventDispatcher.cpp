/*
 * Turns each gesture call into the event of the same kind and returns false, so that the gesture
 * goes on to the handlers behind this one. A gesture that a handler further ahead consumes does
 * not get here. The events sit in an application slot and not in the object, so one subscription
 * hears every dispatcher.
 */
#include "app/base/gestures/GestureEventDispatcher.h"

#include "platform/core/Application.h"

namespace brinehold {

GestureEventDispatcher::GestureEvents& GestureEventDispatcher::Events() {
    return Slot<GestureEvents>();
}

bool GestureEventDispatcher::HandleTouchDown(Vector3 screenPos) {
    Events().OnTouchDown.Raise(screenPos);
    return false;
}

bool GestureEventDispatcher::HandleTouchUp(Vector3 screenPos) {
    Events().OnTouchUp.Raise(screenPos);
    return false;
}

// A watcher that pairs downs with ups must listen here too, because the second lift raises this
// event and no `OnTouchUp`.
bool GestureEventDispatcher::HandleDoubleTouch(Vector3 screenPos) {
    Events().OnDoubleTouch.Raise(screenPos);
    return false;
}

bool GestureEventDispatcher::HandleTouchHoldStart(Vector3 screenPos, float holdTime) {
    Events().OnHoldStart.Raise(screenPos, holdTime);
    return false;
}

bool GestureEventDispatcher::HandleTouchHold(Vector3 screenPos, float holdTime) {
    Events().OnHold.Raise(screenPos, holdTime);
    return false;
}

// A touch that became a hold ends here, without an `OnTouchUp`.
bool GestureEventDispatcher::HandleTouchHoldEnd(Vector3 screenPos, float holdTime) {
    Events().OnHoldEnd.Raise(screenPos, holdTime);
    return false;
}

bool GestureEventDispatcher::HandleDragStart(Vector3 screenPos) {
    Events().OnDragStart.Raise(screenPos);
    return false;
}

bool GestureEventDispatcher::HandleDrag(Vector3 screenPos) {
    Events().OnDrag.Raise(screenPos);
    return false;
}

bool GestureEventDispatcher::HandleDragEnd(Vector3 screenPos) {
    Events().OnDragEnd.Raise(screenPos);
    return false;
}

// Ends a drag in place of `OnDragEnd`: a second finger that starts to pinch raises `OnDragCancel`
// and then `OnPinchStart`.
bool GestureEventDispatcher::HandleDragCancel(Vector3 screenPos) {
    Events().OnDragCancel.Raise(screenPos);
    return false;
}

bool GestureEventDispatcher::HandlePinchStart(Vector3 firstScreenPos, Vector3 secondScreenPos) {
    Events().OnPinchStart.Raise(firstScreenPos, secondScreenPos);
    return false;
}

bool GestureEventDispatcher::HandlePinch(Vector3 firstScreenPos, Vector3 secondScreenPos) {
    Events().OnPinch.Raise(firstScreenPos, secondScreenPos);
    return false;
}

bool GestureEventDispatcher::HandlePinchEnd() {
    Events().OnPinchEnd.Raise();
    return false;
}

}  // namespace brinehold
