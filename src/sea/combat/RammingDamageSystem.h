#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Deals the damage of ships that collide.
// TODO(sea): everything.
class RammingDamageSystem : public virtual ISystem {};

}  // namespace brinehold
