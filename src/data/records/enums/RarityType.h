#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// How rare an item is.
NAMED_ENUM(RarityType, Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Standard = 5);

}  // namespace brinehold
