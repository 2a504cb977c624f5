#pragma once

#include "platform/core/Vector3.h"

namespace brinehold {

// A gesture is offered to each handler in turn until one returns true. Positions are screen pixels with depth 0.

class ITouchHandler {
public:
    virtual ~ITouchHandler() = default;

    virtual bool HandleTouchDown(Vector3 screenPos) = 0;
    virtual bool HandleTouchUp(Vector3 screenPos) = 0;
    virtual bool HandleDoubleTouch(Vector3 screenPos) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual bool HandleDragStart(Vector3 screenPos) = 0;
    virtual bool HandleDrag(Vector3 screenPos) = 0;
    virtual bool HandleDragEnd(Vector3 screenPos) = 0;
    virtual bool HandleDragCancel(Vector3 screenPos) = 0;
};

class IPinchHandler {
public:
    virtual ~IPinchHandler() = default;

    virtual bool HandlePinchStart(Vector3 firstScreenPos, Vector3 secondScreenPos) = 0;
    virtual bool HandlePinch(Vector3 firstScreenPos, Vector3 secondScreenPos) = 0;
    virtual bool HandlePinchEnd() = 0;
};

class ITouchHoldHandler {
public:
    virtual ~ITouchHoldHandler() = default;

    virtual bool HandleTouchHoldStart(Vector3 screenPos, float holdTime) = 0;
    virtual bool HandleTouchHold(Vector3 screenPos, float holdTime) = 0;
    virtual bool HandleTouchHoldEnd(Vector3 screenPos, float holdTime) = 0;
};

}  // namespace brinehold
