#pragma once

#include <vector>

#include "app/base/gestures/GestureHandlers.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

/// Turns touches into gestures and offers each to its handlers in order.
// TODO(app): everything but the handler lists.
class GestureService : public virtual ISystem {
public:
    void AddTouchHandler(Ref<ITouchHandler> handler) { touchHandlers.push_back(handler); }
    void AddDragHandler(Ref<IDragHandler> handler) { dragHandlers.push_back(handler); }
    void AddPinchHandler(Ref<IPinchHandler> handler) { pinchHandlers.push_back(handler); }
    void AddTouchHoldHandler(Ref<ITouchHoldHandler> handler) { touchHoldHandlers.push_back(handler); }

private:
    std::vector<Ref<ITouchHandler>> touchHandlers;
    std::vector<Ref<IDragHandler>> dragHandlers;
    std::vector<Ref<IPinchHandler>> pinchHandlers;
    std::vector<Ref<ITouchHoldHandler>> touchHoldHandlers;
};

}  // namespace brinehold
