#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Fades the flash of sprites.
// TODO(entities): everything.
class Flasher2DSystem : public virtual ISystem {};

}  // namespace brinehold
