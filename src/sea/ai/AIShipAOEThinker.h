#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Steers ships that shell an area.
// TODO(sea): everything.
class AIShipAOEThinker : public virtual ISystem {};

}  // namespace brinehold
