#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Discovers what the player's ship comes close to.
// TODO(sea): everything.
class PlayerActivatedZoneSystem : public virtual ISystem {};

}  // namespace brinehold
