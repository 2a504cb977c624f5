#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// Which HUD a skirmish is fought under.
NAMED_ENUM(BattleType, Boss = 0, Rescue = 1, Battle = 2);

}  // namespace brinehold
