#pragma once

#include "app/base/gestures/GestureHandlers.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

/// Highlights the group that a dragged object would join.
// TODO(island): everything.
class MergeThreeHighlightSystem : public virtual ISystem, public IDragHandler {
public:
    bool HandleDragStart(Vector3) override { return false; }
    bool HandleDrag(Vector3) override { return false; }
    bool HandleDragEnd(Vector3) override { return false; }
    bool HandleDragCancel(Vector3) override { return false; }
};

}  // namespace brinehold
