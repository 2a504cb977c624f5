#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Steers ships that heal others.
// TODO(sea): everything.
class AIShipHealerThinker : public virtual ISystem {};

}  // namespace brinehold
