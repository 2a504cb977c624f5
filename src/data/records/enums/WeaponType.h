#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// A plain shot, a blast at the target, a blast around the shooter, or a trail left in the water.
NAMED_ENUM(WeaponType, Base = 0, Aoe = 1, Paoe = 2, Trail = 3);

}  // namespace brinehold
