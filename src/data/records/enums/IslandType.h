#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// What an island is good for.
NAMED_ENUM(IslandType, None = 0, Camp = 1, Wood = 2, Rope = 3, Cloth = 4, Iron = 5, Tool = 6, QuickTravel = 7, Salt = 8,
           Wheat = 9);

}  // namespace brinehold
