#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Steers a PvP opponent that fights with its guns.
// TODO(sea): everything.
class AIShipFighterOpponentThinker : public virtual ISystem {};

}  // namespace brinehold
