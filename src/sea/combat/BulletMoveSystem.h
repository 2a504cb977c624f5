#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Flies shots along their paths.
// TODO(sea): everything.
class BulletMoveSystem : public virtual ISystem {};

}  // namespace brinehold
