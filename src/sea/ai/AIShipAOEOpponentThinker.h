#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Steers a PvP opponent that shells an area.
// TODO(sea): everything.
class AIShipAOEOpponentThinker : public virtual ISystem {};

}  // namespace brinehold
