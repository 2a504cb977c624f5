#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// Which deployment of the web services the game talks to.
NAMED_ENUM(Environment, Unknown = 0, Development = 1, Test = 2, Staging = 3, Production = 4);

}  // namespace brinehold
