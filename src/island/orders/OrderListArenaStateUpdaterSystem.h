#pragma once

#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class OrderListSystem;

/// On arrival at an island, moves on the orders that were waiting for a victory in an arena.
class OrderListArenaStateUpdaterSystem : public IInitializeSystem {
public:
    void Initialize() override;

private:
    Injected<OrderListSystem> orderListSystem;
};

}  // namespace brinehold
