#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Warns where an area shot will land.
// TODO(sea): everything.
class AoeIndicatorSystem : public virtual ISystem {};

}  // namespace brinehold
