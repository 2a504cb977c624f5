#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;

/// Shows the HUDs that lead the player from one object to another.
// TODO(island): everything.
class NavigationHUDSystem {
public:
    void CycleForward() {}
    void CycleBack() {}
    void SelectComponent(const std::string&) {}
    Ref<GameEntity> GameEntityForID(const std::string&) const { return {}; }
};

}  // namespace brinehold
