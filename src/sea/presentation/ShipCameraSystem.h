#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Keeps the camera on the player's ship.
// TODO(sea): everything.
class ShipCameraSystem : public virtual ISystem {};

}  // namespace brinehold
