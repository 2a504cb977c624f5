#pragma once

#include "platform/ecs/Systems.h"
#include "sea/battles/FleetInvasionState.h"

namespace brinehold {

/// Follows the cycle of the fleet's invasions.
// TODO(sea): everything.
class FleetInvasionSystem : public virtual ISystem {
public:
    FleetInvasionState fleetInvasionState = FleetInvasionState::NotInFleet;
};

}  // namespace brinehold
