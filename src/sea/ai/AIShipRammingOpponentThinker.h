#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Steers a PvP opponent that rams.
// TODO(sea): everything.
class AIShipRammingOpponentThinker : public virtual ISystem {};

}  // namespace brinehold
