#pragma once

#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;

/// The ways into the fleet's screens that several of them share.
class FleetScreens {
public:
    /// Opens the fleet panel on its members, remembering the fleet building so that closing shows its HUD again.
    static void OpenFleetPanelOnMembers(const Ref<GameEntity>& fleetBuilding);
};

}  // namespace brinehold
