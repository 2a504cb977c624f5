#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// What a piece of equipment is for.
NAMED_ENUM(EquipmentType, Weapon = 0, Armor = 1);

}  // namespace brinehold
