#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Lays dead land over an island and lets it be healed.
// TODO(sea): everything.
class DeadLandSystem : public virtual ISystem {
public:
    void DetachAllContainedObject() {}
};

}  // namespace brinehold
