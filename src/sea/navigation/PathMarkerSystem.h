#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Marks the way to the player's goal.
// TODO(sea): everything.
class PathMarkerSystem : public virtual ISystem {};

}  // namespace brinehold
