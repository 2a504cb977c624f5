#pragma once

#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

class GameEntity;

/// Lays dead land over an island and lets it be healed.
// TODO(sea): everything.
class DeadLandSystem : public virtual ISystem {
public:
    void DetachContainedObject(const Ref<GameEntity>& /*deadLandEntity*/) {}
    void DetachAllContainedObject() {}
};

}  // namespace brinehold
