#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Steers ships that flee.
// TODO(sea): everything.
class AIShipFleeThinker : public virtual ISystem {};

}  // namespace brinehold
