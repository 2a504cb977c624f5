#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Sorts the sprites of the crew among those of the grid.
// TODO(island): everything.
class CrewRendererSystem : public virtual ISystem {};

}  // namespace brinehold
