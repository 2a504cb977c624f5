#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Steers ships that fight with their guns.
// TODO(sea): everything.
class AIShipFighterThinker : public virtual ISystem {};

}  // namespace brinehold
