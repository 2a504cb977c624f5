#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Deals the damage of shots that hit.
// TODO(sea): everything.
class BulletHitSystem : public virtual ISystem {};

}  // namespace brinehold
