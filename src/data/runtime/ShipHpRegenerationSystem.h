#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Repairs the player's ship while it lies in port.
// TODO(data): everything.
class ShipHpRegenerationSystem : public virtual ISystem {};

}  // namespace brinehold
