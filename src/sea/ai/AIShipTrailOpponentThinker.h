#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Steers a PvP opponent that lays a trail.
// TODO(sea): everything.
class AIShipTrailOpponentThinker : public virtual ISystem {};

}  // namespace brinehold
