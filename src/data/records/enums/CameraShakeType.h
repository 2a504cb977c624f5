#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// How big a jolt the camera takes.
NAMED_ENUM(CameraShakeType, Small = 0, Medium = 1, Large = 2);

}  // namespace brinehold
