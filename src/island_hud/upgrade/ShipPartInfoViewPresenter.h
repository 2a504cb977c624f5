#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Script.h"

namespace brinehold {

struct ObjectDataComponent;
struct OrderListData;

/// Explains what the next upgrade of a ship part brings.
// TODO(island_hud): everything.
class ShipPartInfoViewPresenter : public Script {
public:
    void Setup(const ObjectDataComponent& /*objectData*/, const Ref<OrderListData>& /*orderListData*/) {}
};

}  // namespace brinehold
