#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Steers ships that ram.
// TODO(sea): everything.
class AIShipRammingThinker : public virtual ISystem {};

}  // namespace brinehold
