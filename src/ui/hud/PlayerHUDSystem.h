#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Keeps the player's HUD in step with the level.
// TODO(ui): everything.
class PlayerHUDSystem : public virtual ISystem {};

}  // namespace brinehold
