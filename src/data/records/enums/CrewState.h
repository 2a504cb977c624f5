#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// What a crew member on an island is doing.
NAMED_ENUM(CrewState, (IdleNotHired = 0, "IDLE_NOT_HIRED"), (SelectedNotHired = 1, "SELECTED_NOT_HIRED"),
           (IdleHired = 2, "IDLE_HIRED"), (SelectedHired = 3, "SELECTED_HIRED"), (GoToHarvest = 4, "GOTO_HARVEST"),
           Harvest = 5, (GoToMerge = 6, "GOTO_MERGE"), (CarryMerge = 7, "CARRY_MERGE"), Freeze = 8);

}  // namespace brinehold
