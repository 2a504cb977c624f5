#pragma once

#include "entities/hud/HUD_Object.h"

namespace brinehold {

/// The ring that fills while the player presses an object.
// TODO(island_hud): everything.
class TapHoldHUD : public HUD_Object {
public:
    void SetFillPercentage(float /*percentage*/) {}
};

}  // namespace brinehold
