#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// What upgrading the ship or one of its parts improves.
NAMED_ENUM(ShipStatType, Hp = 0, Slot = 1, (EquipmentSlot = 2, "EQUIPMENT_SLOT"), (CrewSlot = 3, "CREW_SLOT"),
           Speed = 4, Figurehead = 5);

}  // namespace brinehold
