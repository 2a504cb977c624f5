#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// How far an object's order has come.
NAMED_ENUM(OrderListState, Order = 0, UnderCompletion = 1, RequiresArenaCompletion = 2, CompleteReady = 3,
           Completed = 4, Evolution = 5);

}  // namespace brinehold
