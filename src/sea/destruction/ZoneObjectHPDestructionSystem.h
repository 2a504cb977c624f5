#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Destroys what has run out of hit points in an open zone.
// TODO(sea): everything.
class ZoneObjectHPDestructionSystem : public virtual ISystem {};

}  // namespace brinehold
