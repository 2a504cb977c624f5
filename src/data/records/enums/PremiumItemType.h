#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// What a real-money offer sells.
NAMED_ENUM(PremiumItemType, (HardCurrency = 0, "HARD_CURR"), Item = 1, Bundle = 2, StarterPack = 3, PremiumLand = 4);

}  // namespace brinehold
