#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Fades the flash of interface graphics.
// TODO(island): everything.
class UIFlasherSystem : public virtual ISystem {};

}  // namespace brinehold
