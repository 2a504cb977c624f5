#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Sorts the sprites of the crew among those of the grid, and turns each pirate the way that they walk.
class CrewRendererSystem : public IExecuteSystem {
public:
    void Execute() override;
};

}  // namespace brinehold
