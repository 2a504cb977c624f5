#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// Whether a tribe sails or sits in a fort.
NAMED_ENUM(TribeType, Convoy = 0, Fort = 1);

}  // namespace brinehold
