#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// Music or a sound effect.
NAMED_ENUM(AudioExecutionType, BGM = 0, Sound = 1);

}  // namespace brinehold
