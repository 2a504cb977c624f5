#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// Whether a sound comes from a place in the world or from the interface.
NAMED_ENUM(AudioLevelType, World = 0, UI = 1);

}  // namespace brinehold
