/*
 * Shows the name and emblem of the fleet handed to Setup and offers two ways out, both by way of
 * BackToIsland.
 */
#include "online_ui/fleet/FleetCreatedConfirmationPanelViewPresenter.h"

#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "island/grid/SceneSystem.h"
#include "online/fleet/FleetData.h"
#include "online_ui/fleet/FleetEmblemViewPresenter.h"
#include "online_ui/fleet/FleetScreens.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(FleetCreatedConfirmationPanelViewPresenter);

void FleetCreatedConfirmationPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { BackToIsland(); });
    confirmButton->onClick.Add(this, [this] {
        // The panels are closed and the HUD state is set before the fleet panel opens. In the
        // other order CloseAllPanels would also close the panel just opened.
        BackToIsland();
        FleetScreens::OpenFleetPanelOnMembers(sceneSystem->GetEntityWithTypeId(Constants::OBJECT_TYPE_FLEET));
    });
}

void FleetCreatedConfirmationPanelViewPresenter::Setup(Ref<FleetData> fleetData) {
    fleetNameText->SetText(fleetData->fleetName);
    // The fleet's avatar is the emblem's sprite name, so it is wrapped as emblem data here.
    emblemView->Setup(MakeRef<FleetEmblemData>(FleetEmblemData{fleetData->avatarUrl}));
}

void FleetCreatedConfirmationPanelViewPresenter::BackToIsland() {
    guiService->CloseAllPanels(false);
    guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD, /*force=*/true);
}

}  // namespace brinehold
