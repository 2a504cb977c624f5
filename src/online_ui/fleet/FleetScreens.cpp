#include "online_ui/fleet/FleetScreens.h"

#include "app/base/Constants.h"
#include "platform/inject/Injected.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

void FleetScreens::OpenFleetPanelOnMembers(const Ref<GameEntity>& /*fleetBuilding*/) {
    // TODO(online_ui/fleet): the fleet panel's members tab.
    Injected<GUIService>()->OpenPanelView(Constants::PANEL_ID_FLEET_PANEL);
}

}  // namespace brinehold
