#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Runs the foreground of the world map.
// TODO(sea): everything.
class WorldPanelForegroundSystem : public virtual ISystem {};

}  // namespace brinehold
