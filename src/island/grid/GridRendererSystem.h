#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Sorts the sprites of the grid from back to front.
// TODO(island): everything.
class GridRendererSystem : public virtual ISystem {};

}  // namespace brinehold
