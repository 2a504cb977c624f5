#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Draws the lines between islands.
// TODO(sea): everything.
class IslandLineConnectorSystem : public virtual ISystem {};

}  // namespace brinehold
