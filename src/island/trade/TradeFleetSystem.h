#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Runs the trade fleet that calls at the home island.
// TODO(island): everything.
class TradeFleetSystem : public virtual ISystem {};

}  // namespace brinehold
