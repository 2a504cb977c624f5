#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Moves everything that sails.
// TODO(sea): everything.
class ZoneObjectMoverSystem : public virtual ISystem {};

}  // namespace brinehold
