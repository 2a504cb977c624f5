#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// Which event buffer the analytics client builds.
NAMED_ENUM(BufferType, Sync = 0, Async = 1, AsyncThreadOptimized = 2, AsyncThreadOptimized_WithQTK4275Fix = 100);

}  // namespace brinehold
