#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Vector2.h"

namespace brinehold {

/// One finger on the interface, in screen pixels.
struct PointerEvent {
    int fingerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
};

/// Makes a script's box something that touches hit.
class ITouchTarget : public virtual LifetimeOwner {
public:
    virtual bool TakesTouches() const { return true; }
};

/// A press goes to the nearest node, from the one that was hit upwards, that has enabled scripts of this kind.
class IPointerHandler : public virtual ITouchTarget {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The finger lifted, or a list took the press over as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger lifted over the node that it went down on.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// A drag goes to the nearest script of this kind that wants it.
class IPointerDragHandler : public virtual ITouchTarget {
public:
    virtual bool WantsDrag(Vector2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
    /// False passes the wheel on to the next handler up.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

}  // namespace brinehold
