#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// What a price is paid in. Soft is gold and Hard is gems.
NAMED_ENUM(CurrencyType, (Soft = 0, "SOFT_CURR"), (Hard = 1, "HARD_CURR"), (Plans = 2, "PLANS_CURR"),
           (BattleTokens = 3, "BATTLE_TOKENS_CURR"));

}  // namespace brinehold
