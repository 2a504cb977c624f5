#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// Why the ship's boosts were worked out again.
NAMED_ENUM(ShipBoostUpdateType, CrewAdded = 0, CrewRemoved = 1, CrewUpdated = 2, FigureheadAdded = 3,
           FigureheadRemoved = 4);

}  // namespace brinehold
