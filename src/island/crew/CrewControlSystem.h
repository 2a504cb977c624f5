#pragma once

#include "app/base/gestures/GestureHandlers.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

/// Lets the player select crew members and send them to work.
// TODO(island): everything.
class CrewControlSystem : public virtual ISystem, public ITouchHandler, public IDragHandler {
public:
    bool HandleTouchDown(Vector3) override { return false; }
    bool HandleTouchUp(Vector3) override { return false; }
    bool HandleDoubleTouch(Vector3) override { return false; }
    bool HandleDragStart(Vector3) override { return false; }
    bool HandleDrag(Vector3) override { return false; }
    bool HandleDragEnd(Vector3) override { return false; }
    bool HandleDragCancel(Vector3) override { return false; }
};

}  // namespace brinehold
