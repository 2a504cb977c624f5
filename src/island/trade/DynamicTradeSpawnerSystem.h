#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Sends roaming traders to the home island.
// TODO(island): everything.
class DynamicTradeSpawnerSystem : public virtual ISystem {};

}  // namespace brinehold
