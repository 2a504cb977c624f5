/*
 * Places the camp on the chart, works out whether its badge is due and answers taps on it. Init
 * supplies the data provider and SetData then stores the zone and scans the camp's grid entities;
 * without a provider the badge stays off. A tap leads to the camp's details only once the camp is
 * among the visited islands.
 */
#include "sea_ui/map/ZoneMapCampViewPresenter.h"

#include "app/base/constants/WorldIds.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/levels/IGridLevelLogic.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/factory/FactoryGUI.h"
#include "platform/core/Lists.h"
#include "progression/tutorial/TutorialService.h"
#include "sea_ui/markers/MarkerEntry.h"
#include "ui/gui/GUIService.h"
#include "ui/island_details/IslandPanelViewPresenter.h"
#include "ui/panel_ids/island_details_panel.h"

namespace brinehold {

REGISTER_SCRIPT(ZoneMapCampViewPresenter);

void ZoneMapCampViewPresenter::Awake() {
    campButton->onClick.Add(this, [this] { OnCamp(); });
    // Passing the click on keeps one path for both buttons, through OnCamp and its visited test.
    nameButton->onClick.Add(this, [this] { campButton->Click(); });
}

void ZoneMapCampViewPresenter::Init(IGameServices& /*gameServices*/, IGameDataProvider& gameDataProvider) {
    dataProvider = &gameDataProvider;
    runtimeProgressionData = progressionService->GetRuntimeProgressionData();
}

bool ZoneMapCampViewPresenter::Visited() const {
    return runtimeProgressionData && Lists::Contains(runtimeProgressionData->visitedIslands, Constants::CAMP_LEVEL_ID);
}

void ZoneMapCampViewPresenter::SetData(const std::string& zoneLevelId, Vector2 position) {
    rectTransform().SetAnchoredPosition(position);
    zoneId = zoneLevelId;
    runtimeProgressionData = progressionService->GetRuntimeProgressionData();
    bool callToAction = false;
    // Visited is false while the progression data is null, so the loop can read pirateLevel
    // without a test of its own.
    if (Visited() && dataProvider) {
        for (const GridEntityInfo& info :
             dataProvider->GridLevelDataProvider().GetGridEntityInfos(Constants::CAMP_LEVEL_ID)) {
            // An order counts once its cooldown is at 0 or below, and a cloud once the level
            // reaches its own: a cloud for level 5 raises the badge at pirate level 5, not at 4.
            if ((info.HasOrder && info.CooldownTimer <= 0) ||
                (info.IsCloud && info.UnlockLevel <= runtimeProgressionData->pirateLevel)) {
                callToAction = true;
                break;
            }
        }
    }
    callToActionNotification->SetActive(callToAction);
}

void ZoneMapCampViewPresenter::OnCamp() {
    if (!Visited()) {
        MarkerEntry::SayUnvisitedAtPointer(*factoryGui);
        return;
    }
    tutorialService->Notify("move_next");
    guiService->OpenPanelView<IslandPanelViewPresenter>(Constants::PANEL_ID_ISLAND_DETAILS_PANEL)
        ->SetDataFromCamp(zoneId);
}

}  // namespace brinehold
