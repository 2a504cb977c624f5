#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Destroys what has run out of hit points.
// TODO(sea): everything.
class ObjectHPDestructionSystem : public virtual ISystem {};

}  // namespace brinehold
