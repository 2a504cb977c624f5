#pragma once

#include "app/base/gestures/GestureHandlers.h"
#include "platform/core/Vector3.h"

namespace brinehold {

/// Runs the command of a tapped object.
// TODO(island): everything.
class TapCommandSystem : public ITouchHandler {
public:
    bool HandleTouchDown(Vector3) override { return false; }
    bool HandleTouchUp(Vector3) override { return false; }
    bool HandleDoubleTouch(Vector3) override { return false; }
};

}  // namespace brinehold
