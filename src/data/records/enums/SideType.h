#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// The side of the screen on which a speaker stands.
NAMED_ENUM(SideType, Right = 0, Left = 1);

}  // namespace brinehold
