#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// How a spawner at sea chooses what to make next.
NAMED_ENUM(GroupSpawnerType, (None = 0, "NONE"), (Single = 1, "SINGLE_OBJECT"), (Array = 2, "ARRAY_OBJECTS"),
           (Loot = 3, "LOOT"), Cycle = 4, Sequence = 5);

}  // namespace brinehold
