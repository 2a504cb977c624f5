#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// The three kinds of damage. Armour is best against its own kind.
NAMED_ENUM(EquipmentSpecialtyType, Pierce = 0, Blast = 1, Impact = 2);

}  // namespace brinehold
