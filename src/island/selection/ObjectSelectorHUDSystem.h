#pragma once

#include "app/base/gestures/GestureHandlers.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

class GameEntity;

/// Selects the touched object and shows its HUD.
// TODO(island): everything.
class ObjectSelectorHUDSystem : public virtual ISystem,
                                public ITouchHandler,
                                public IDragHandler,
                                public ITouchHoldHandler {
public:
    void ResetHUDForAllEntities(bool /*includeTouched*/) {}
    void ShowIdleHUDForEntity(const Ref<GameEntity>& /*entity*/) {}
    void ShowSelectedHUDForEntity(const Ref<GameEntity>& /*entity*/, bool /*moveCamera*/, bool /*forceMoveCamera*/) {}
    bool HandleTouchDown(Vector3) override { return false; }
    bool HandleTouchUp(Vector3) override { return false; }
    bool HandleDoubleTouch(Vector3) override { return false; }
    bool HandleDragStart(Vector3) override { return false; }
    bool HandleDrag(Vector3) override { return false; }
    bool HandleDragEnd(Vector3) override { return false; }
    bool HandleDragCancel(Vector3) override { return false; }
    bool HandleTouchHoldStart(Vector3, float) override { return false; }
    bool HandleTouchHold(Vector3, float) override { return false; }
    bool HandleTouchHoldEnd(Vector3, float) override { return false; }
};

}  // namespace brinehold
