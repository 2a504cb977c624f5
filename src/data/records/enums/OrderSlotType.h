#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// Whether an order asks for one exact object or for any tier of a merge chain.
NAMED_ENUM(OrderSlotType, Object = 0, Type = 1);

}  // namespace brinehold
