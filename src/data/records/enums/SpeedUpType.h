#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// What paying gems does to a timer.
NAMED_ENUM(SpeedUpType, (ForceComplete = 0, "FULL_HC_COST"), (HalveTime = 1, "HALF_TIME_COST"), HCForceComplete = 2);

}  // namespace brinehold
