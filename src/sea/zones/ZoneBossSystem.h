#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Runs the bosses of the zones.
// TODO(sea): everything.
class ZoneBossSystem : public virtual ISystem {};

}  // namespace brinehold
