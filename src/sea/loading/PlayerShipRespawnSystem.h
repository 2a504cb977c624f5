#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Counts the player's sinkings and offers a respawn.
// TODO(sea): everything.
class PlayerShipRespawnSystem : public virtual ISystem {};

}  // namespace brinehold
