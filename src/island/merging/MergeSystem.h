#pragma once

#include "app/base/gestures/GestureHandlers.h"
#include "platform/core/Vector3.h"

namespace brinehold {

/// Merges a dropped object with the one under it.
// TODO(island): everything.
class MergeSystem : public IDragHandler {
public:
    bool HandleDragStart(Vector3) override { return false; }
    bool HandleDrag(Vector3) override { return false; }
    bool HandleDragEnd(Vector3) override { return false; }
    bool HandleDragCancel(Vector3) override { return false; }
};

}  // namespace brinehold
