#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Vector3.h"

namespace brinehold {

// Positions are screen pixels at depth 0. Returning true consumes the gesture: later handlers are not offered it.

class ITouchHandler : public virtual LifetimeOwner {
public:
    virtual bool HandleTouchDown(Vector3 screenPos) = 0;
    virtual bool HandleTouchUp(Vector3 screenPos) = 0;
    /// Comes in place of the second touch up.
    virtual bool HandleDoubleTouch(Vector3 screenPos) = 0;
};

class IDragHandler : public virtual LifetimeOwner {
public:
    virtual bool HandleDragStart(Vector3 screenPos) = 0;
    virtual bool HandleDrag(Vector3 screenPos) = 0;
    virtual bool HandleDragEnd(Vector3 screenPos) = 0;
    /// A second finger has made it a pinch, or the system has taken the touch away.
    virtual bool HandleDragCancel(Vector3 screenPos) = 0;
};

class IPinchHandler : public virtual LifetimeOwner {
public:
    virtual bool HandlePinchStart(Vector3 firstScreenPos, Vector3 secondScreenPos) = 0;
    virtual bool HandlePinch(Vector3 firstScreenPos, Vector3 secondScreenPos) = 0;
    virtual bool HandlePinchEnd() = 0;
};

class ITouchHoldHandler : public virtual LifetimeOwner {
public:
    virtual bool HandleTouchHoldStart(Vector3 screenPos, float holdTime) = 0;
    virtual bool HandleTouchHold(Vector3 screenPos, float holdTime) = 0;
    virtual bool HandleTouchHoldEnd(Vector3 screenPos, float holdTime) = 0;
};

}  // namespace brinehold
