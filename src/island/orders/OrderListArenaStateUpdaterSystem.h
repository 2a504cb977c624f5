#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Moves on the orders that wait for a victory in an arena.
// TODO(island): everything.
class OrderListArenaStateUpdaterSystem : public virtual ISystem {};

}  // namespace brinehold
