#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// Whether a level is seen from above, like the sea, or isometrically, like an island.
NAMED_ENUM(GridType, Cart = 0, Iso = 1);

}  // namespace brinehold
