#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Tells the player that their progress was reset.
// TODO(ui): everything.
class ProgressResetPanelSystem : public virtual ISystem {};

}  // namespace brinehold
