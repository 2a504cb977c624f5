#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Sorts the sprites of the grid from back to front, wherever a cell has been marked dirty.
class GridRendererSystem : public IExecuteSystem {
public:
    /// How far above the ground under it an object or a pirate is drawn.
    static constexpr int AboveGround = 100;

    void Execute() override;
};

}  // namespace brinehold
