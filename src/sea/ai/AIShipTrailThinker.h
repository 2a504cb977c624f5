#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Steers ships that lay a trail.
// TODO(sea): everything.
class AIShipTrailThinker : public virtual ISystem {};

}  // namespace brinehold
