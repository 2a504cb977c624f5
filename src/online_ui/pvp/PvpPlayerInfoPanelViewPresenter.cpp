/*
 * Shows another captain in detail. Setup clears the panel, builds an opponent component from the
 * profile and feeds the name card, the figurehead card and the ship details from the two. Clean
 * undoes this and also runs on close, so nothing of one captain remains for the next.
 */
#include "online_ui/pvp/PvpPlayerInfoPanelViewPresenter.h"

#include "app/base/constants/TemplateIds.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/ShipStrengthData.h"
#include "data/ship/RuntimeShipStrengthDataService.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetKickPanelViewPresenter.h"
#include "online_ui/pvp/PvpFigureheadCardViewPresenter.h"
#include "online_ui/pvp/PvpPlayerCardViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "sea/combat/OpponentComponentFactory.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_kick_panel.h"
#include "ui/panel_ids/pvp_player_info_panel.h"

namespace brinehold {

REGISTER_SCRIPT(PvpPlayerInfoPanelViewPresenter);

namespace {

constexpr char SCREEN_NAME[] = "pvp_player_info_panel";

}  // namespace

void PvpPlayerInfoPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] {
        Clean();
        guiService->ClosePanelView(Constants::PANEL_PVP_PLAYER_INFO_PANEL);
    });
    kickButton->onClick.Add(this, [this] {
        // The callback holds a copy of the handle instead of this panel, and checks it first
        // because the container may be gone by the time it runs.
        const Handle<Node> container = kickContainer;
        guiService->OpenPanelView<FleetKickPanelViewPresenter>(Constants::PANEL_ID_FLEET_KICK_PANEL)
            ->Setup(runtimeProfileData, [container] {
                if (container) {
                    container->SetActive(false);
                }
            });
    });
}

void PvpPlayerInfoPanelViewPresenter::Clean() {
    // The handle is empty for a captain without a figurehead or before the first Setup, so Clean
    // may run at any time.
    if (pvpFigureheadCardViewPresenter) {
        pvpFigureheadCardViewPresenter->SetActive(false);
    }
    pvpFigureheadCardViewPresenter = nullptr;
    shipDetails.Hide();
    runtimeProfileData = nullptr;
    opponentComponent.reset();
}

// Needs runtimeProfileData to be set, which Setup does beforehand. The player must lead a fleet
// and the captain must be in that same one. The empty checks keep two missing ids from counting as
// a match.
bool PvpPlayerInfoPanelViewPresenter::CanKick() const {
    const Ref<FleetData> fleet = fleetService->currentFleetData;
    return fleet && !fleet->leaderId.empty() && fleetService->GetUserIdFromSession() == fleet->leaderId &&
           !runtimeProfileData->fleetId.empty() && runtimeProfileData->fleetId == fleet->fleetId;
}

void PvpPlayerInfoPanelViewPresenter::Setup(const Ref<RuntimeProfileData>& profile) {
    Clean();
    if (!profile) {
        return;
    }
    runtimeProfileData = profile;
    opponentComponent = opponentComponentFactory->Create(profile);
    kickContainer->SetActive(CanKick());
    // The strength is calculated from the component, so the component has to be created before
    // this line.
    const int strength = runtimeShipStrengthDataService->CalculateShipStrength(*opponentComponent).ShipStrength;
    // The card asks whether the captain is online, which is the opposite of isAvailable: an
    // available profile shows as offline.
    playerCard->Setup(profile->playerName, ToText(profile->pirateLevel), strength, profile->trophyCount,
                      !profile->isAvailable);
    if (profile->shipFigurehead) {
        pvpFigureheadCardViewPresenter =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_PVP_FIGUREHEAD_CARD_COMPONENT,
                                       equipmentContainer)
                ->GetScript<PvpFigureheadCardViewPresenter>();
        pvpFigureheadCardViewPresenter->SetupFront(profile->shipFigurehead);
    }
    shipDetails.Show(*profile, *opponentComponent,
                     {equipmentContainer, crewContainer, statContainer, specialtyContainer}, SCREEN_NAME);
}

}  // namespace brinehold
