#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Destroys what has run out of hit points in a skirmish.
// TODO(sea): everything.
class SkirmishHPDestructionSystem : public virtual ISystem {};

}  // namespace brinehold
