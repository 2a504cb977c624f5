#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// Where the trade fleet is in its round.
NAMED_ENUM(TradeFleetState, Locked = 0, Cooldown = 1, Order = 2, CompleteReady = 3);

}  // namespace brinehold
