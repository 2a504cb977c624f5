#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// From where the player came to a stronghold's entry screen.
NAMED_ENUM(StrongholdArrivalMethod, WorldMap = 0, ZoneMap = 1);

}  // namespace brinehold
