#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// The screen that follows the sinking of the player's ship at sea.
// TODO(sea_ui): everything.
class PlayerShipRespawnViewPresenter : public Script {
public:
    void Setup() {}
};

}  // namespace brinehold
