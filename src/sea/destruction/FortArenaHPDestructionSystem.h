#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Destroys what has run out of hit points in a fort arena, and ends the fight.
// TODO(sea): everything.
class FortArenaHPDestructionSystem : public virtual ISystem {};

}  // namespace brinehold
