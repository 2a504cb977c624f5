#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// What a battle is part of. Boss, Rescue and Battle remain only so that old tables still load.
NAMED_ENUM(SkirmishType, Skirmish = 0, Invasion = 1, Fort = 2, Chapter = 3, Pvp = 4, Boss = 5, Rescue = 6, Battle = 7);

}  // namespace brinehold
