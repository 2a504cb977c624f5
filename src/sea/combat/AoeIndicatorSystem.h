#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Grows each warning marker on the water to the radius of the blast over its lifetime, and takes it away once its
/// time is up and no shot of its own is still in the air.
class AoeIndicatorSystem : public IExecuteSystem {
public:
    void Execute() override;
};

}  // namespace brinehold
