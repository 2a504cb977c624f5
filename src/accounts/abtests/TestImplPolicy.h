#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// How the A/B test service treats a test that the game has no implementation of.
NAMED_ENUM(TestImplPolicy, Weak = 0, Strict = 1);

}  // namespace brinehold
