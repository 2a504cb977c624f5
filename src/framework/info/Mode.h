#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// How the application was started.
NAMED_ENUM(Mode, Debug = 0, Production = 1, ProductionDebug = 2);

}  // namespace brinehold
