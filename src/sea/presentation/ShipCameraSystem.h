#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Keeps the camera on the player's ship.
// TODO(sea): everything; the tutorial already sets `disable`.
class ShipCameraSystem : public virtual ISystem {
public:
    /// While set, the camera does not follow the ship.
    bool disable = false;
};

}  // namespace brinehold
