#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// Whether a chest-mission slot offers a task.
NAMED_ENUM(MissionState, Locked = 0, Active = 1, Cooldown = 2);

}  // namespace brinehold
