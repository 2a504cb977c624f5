#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Follows the cycle of the fleet's invasions.
// TODO(sea): everything.
class FleetInvasionSystem : public virtual ISystem {};

}  // namespace brinehold
