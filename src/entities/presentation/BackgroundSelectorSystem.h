#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Shows the background that belongs to the loaded level.
// TODO(entities): everything.
class BackgroundSelectorSystem : public virtual ISystem {};

}  // namespace brinehold
