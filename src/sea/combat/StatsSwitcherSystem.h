#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Switches bosses and forts between their sets of stats.
// TODO(sea): everything.
class StatsSwitcherSystem : public virtual ISystem {};

}  // namespace brinehold
