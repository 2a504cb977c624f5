#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// The characters who hand out chapters. The Stranger and the Narrator have no portrait.
NAMED_ENUM(CharacterPortraitType, Marlow = 0, Wren = 1, Barnaby = 2, Odessa = 3, Pip = 4, Stranger = 5, Narrator = 6,
           Grimsby = 7, Isolde = 8, Tobias = 9, Coral = 10, Fennick = 11, Morwenna = 12);

}  // namespace brinehold
