#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// The shape in which a volley lands.
NAMED_ENUM(WeaponShootPatternType, Dot = 0, Line = 1, Circle = 2);

}  // namespace brinehold
