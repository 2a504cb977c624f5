#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Takes aboard what floats near the player's ship.
// TODO(sea): everything.
class PlayerShipAutoCollectSystem : public virtual ISystem {};

}  // namespace brinehold
