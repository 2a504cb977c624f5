#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Puts the player's ship to sea.
// TODO(sea): everything.
class PlayerShipSpawnerSystem : public virtual ISystem {};

}  // namespace brinehold
