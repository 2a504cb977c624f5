#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Referees the waves of a fleet invasion.
// TODO(sea): everything.
class FleetInvasionBattleSystem : public virtual ISystem {
public:
    float timeLeft = 0;
    float battleDuration = 0;
};

}  // namespace brinehold
