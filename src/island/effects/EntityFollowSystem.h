#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Keeps followers on their targets.
// TODO(island): everything.
class EntityFollowSystem : public virtual ISystem {};

}  // namespace brinehold
