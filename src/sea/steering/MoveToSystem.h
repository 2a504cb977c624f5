#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Glides an entity from one point to another over a set time, optionally along an arc like a thrown object. Nothing
/// in the game sends an entity this way at present, so it usually has nothing to move.
class MoveToSystem : public IInitializeSystem, public IExecuteSystem {
public:
    void Initialize() override {}
    void Execute() override;
};

}  // namespace brinehold
