/*
 * Two HUDs share one building check: one treats its own set-up as the moment to open a panel, the
 * other keeps a notification node in step with the invasion state. The first chooses between the
 * finder and the fleet panel by whether the player's current fleet id is empty. The second reads
 * the state once during set-up and then follows events until clean-up, and both of those paths end
 * in NeedsAttention.
 */
#include "island_hud/buildings/FleetHUDs.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetFinderPanelViewPresenter.h"
#include "online_ui/fleet/FleetPanelViewPresenter.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "sea/battles/FleetInvasionSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_finder_panel.h"
#include "ui/panel_ids/fleet_panel.h"

namespace brinehold {

REGISTER_SCRIPT(FleetHUD);
REGISTER_SCRIPT(FleetIdleHUD);

namespace {

// The object data test comes first, so the type is read only once that data is known to be there.
bool IsFleetBuilding(const GameEntity& entity) {
    return entity.hasObjectData() && entity.typeId() == Constants::OBJECT_TYPE_FLEET;
}

}  // namespace

void FleetHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    // The lines below read the inherited entity, not owner, so the base set-up has to run before
    // them.
    HUD_Object::Setup(hudId, owner);
    if (!IsFleetBuilding(*entity)) {
        ErrorReporting::RecordException("FLEET: HUD Setup", "Entity with object id: " + entity->objectId() +
                                                                " is wrongly assigned to the fleet hud.");
        return;
    }
    AnalyticTracker::SendUiEvent("open_fleet_panel", "fleet_hud");
    if (runtimePlayerDataService->GetRuntimePlayerData()->currentFleetId.empty()) {
        if (const auto finder =
                guiService->OpenPanelView<FleetFinderPanelViewPresenter>(Constants::PANEL_ID_FLEET_FINDER_PANEL)) {
            finder->SetEntity(entity);
        }
        return;
    }
    if (const auto fleet = guiService->OpenPanelView<FleetPanelViewPresenter>(Constants::PANEL_ID_FLEET_PANEL)) {
        fleet->Setup(entity);
    }
}

void FleetIdleHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    if (!IsFleetBuilding(*entity)) {
        // No subscription is made on this path, so the dot is switched off here and no later event
        // can light it for the wrong entity.
        notification->SetActive(false);
        return;
    }
    // The event tells of changes, so the present state is also read by hand. Without that the
    // badge would keep its previous look until the next change.
    EventDispatcherService<FleetInvasionState>::Subscribe(this, Constants::EVENT_ON_FLEET_INVASION_STATE_CHANGED);
    UpdateBadge(fleetInvasionSystem->GetCurrentState());
}

void FleetIdleHUD::CleanUp() {
    HUD_Object::CleanUp();
    // Also runs when Setup returned before subscribing.
    EventDispatcherService<FleetInvasionState>::Unsubscribe(this);
}

void FleetIdleHUD::Receive(const std::string& eventId, const FleetInvasionState& state) {
    if (eventId == Constants::EVENT_ON_FLEET_INVASION_STATE_CHANGED) {
        UpdateBadge(state);
    }
}

bool FleetIdleHUD::NeedsAttention(FleetInvasionState state) const {
    if (state == FleetInvasionState::CooldownWithReward) {
        return true;
    }
    if (state != FleetInvasionState::InvasionActive && state != FleetInvasionState::InvasionActiveButUnavailable) {
        return false;
    }
    // Only the two active states get this far. With no id stored the player has opened none, so
    // the dot shows. With "a" stored, a current invasion "b" shows it and "a" does not; missing
    // fleet or invasion data counts as nothing new.
    const std::string& seen = runtimePlayerDataService->GetRuntimePlayerData()->lastOpenedInvasionId;
    if (seen.empty()) {
        return true;
    }
    const Ref<FleetData> fleet = fleetService->GetCurrentFleetData();
    return fleet && fleet->invasionData && fleet->invasionData->invasionId != seen;
}

void FleetIdleHUD::UpdateBadge(FleetInvasionState state) {
    notification->SetActive(NeedsAttention(state));
}

}  // namespace brinehold
