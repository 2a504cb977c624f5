#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Raises the crew's tier as it gains experience.
// TODO(data): everything.
class CrewXPTierSystem : public virtual ISystem {};

}  // namespace brinehold
