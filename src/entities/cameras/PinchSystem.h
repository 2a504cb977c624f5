#pragma once

#include "app/base/gestures/GestureHandlers.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

/// Zooms the island camera with two fingers.
// TODO(entities): everything.
class PinchSystem : public virtual ISystem, public IPinchHandler {
public:
    bool HandlePinchStart(Vector3, Vector3) override { return false; }
    bool HandlePinch(Vector3, Vector3) override { return false; }
    bool HandlePinchEnd() override { return false; }
};

}  // namespace brinehold
