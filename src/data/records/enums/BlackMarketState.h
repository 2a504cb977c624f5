#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// Whether the black market is open, and has something the player has not seen.
NAMED_ENUM(BlackMarketState, Locked = 0, Idle = 1, NewItemReady = 2);

}  // namespace brinehold
