#pragma once

#include "entities/hud/HUD_Object.h"

namespace brinehold {

/// The marker over an island at sea, which a tap enters.
// TODO(sea_ui): everything; the tutorial already switches whether it may be entered.
class IslandHUD : public HUD_Object {
public:
    bool canEnterLevel = true;
};

}  // namespace brinehold
