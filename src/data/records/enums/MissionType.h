#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// The three chest-mission slots.
NAMED_ENUM(MissionType, Ships = 0, Forts = 1, PvP = 2);

}  // namespace brinehold
