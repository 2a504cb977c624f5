#pragma once

#include "app/base/gestures/GestureHandlers.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

class GameEntity;

/// Fills the orders of buildings and completes them.
// TODO(island): everything.
class OrderListSystem : public virtual ISystem, public IDragHandler {
public:
    bool AddDeadLandOrder(const Ref<GameEntity>&, const Ref<GameEntity>&, const Ref<GameEntity>&, float) {
        return false;
    }
    bool HandleDragStart(Vector3) override { return false; }
    bool HandleDrag(Vector3) override { return false; }
    bool HandleDragEnd(Vector3) override { return false; }
    bool HandleDragCancel(Vector3) override { return false; }
};

}  // namespace brinehold
