/*
 * Lists recommended fleets as cards and leads on to the search and to the founding of a fleet.
 * Setup asks the server under the loading cloud, and the answer goes to ShowFleets or to the error
 * object. The shared request is renewed for each listing, and an answer is used just while its own
 * request is alive.
 */
#include "online_ui/fleet/FleetFinderPanelViewPresenter.h"

#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetCardItemViewPresenter.h"
#include "online_ui/fleet/FleetCreatePanelViewPresenter.h"
#include "online_ui/fleet/FleetScreens.h"
#include "online_ui/fleet/FleetSearchPanelViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_create_panel.h"
#include "ui/panel_ids/fleet_finder_panel.h"
#include "ui/panel_ids/fleet_search_panel.h"
#include "ui/panel_ids/loading_cloud.h"

namespace brinehold {

REGISTER_SCRIPT(FleetFinderPanelViewPresenter);

void FleetFinderPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { Close(); });
    refreshButton->onClick.Add(this, [this] {
        // Empties the list at once, so the old cards do not stay in view while the new answer is
        // awaited.
        cards.Clear();
        Setup();
    });
    searchButton->onClick.Add(this, [this] {
        guiService->OpenPanelView<FleetSearchPanelViewPresenter>(Constants::PANEL_ID_FLEET_SEARCH_PANEL)->Setup();
        Close();
    });
    createButton->onClick.Add(this, [this] {
        guiService->OpenPanelView<FleetCreatePanelViewPresenter>(Constants::PANEL_ID_FLEET_CREATE_PANEL)
            ->Setup(nullptr);
        Close();
    });
}

void FleetFinderPanelViewPresenter::OnDisable() {
    cards.Clear();
    // Ends the running request, so an answer that arrives after the panel is hidden does not fill
    // it with cards.
    request.Renew();
}

void FleetFinderPanelViewPresenter::SetEntity(Ref<GameEntity> entity) {
    fleetEntity = entity;
    Setup();
}

void FleetFinderPanelViewPresenter::Setup() {
    // Renewing comes before current is taken. If Setup runs twice quickly, the first answer finds
    // its owner ended and is ignored, and the second one fills the list.
    request.Renew();
    const Owner current(request);
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    const Task<> listing = fleetService->ListRecommendedFleets(
        [this, current](const std::vector<Ref<FleetData>>& fleets) {
            if (current.IsAlive()) {
                ShowFleets(fleets);
            }
        },
        [this, current] {
            if (current.IsAlive()) {
                guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
                errorObject->SetActive(true);
            }
        });
    FleetScreens::Observe(request, listing);
}

void FleetFinderPanelViewPresenter::ShowFleets(const std::vector<Ref<FleetData>>& fleets) {
    // An empty answer shows the same object as a failed request, and a later answer with fleets
    // hides it again.
    errorObject->SetActive(fleets.empty());
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    // SetEntity and outside callers of Setup do not clear the cards first, so without this a
    // second filling would be appended to the first.
    cards.Clear();
    for (const Ref<FleetData>& fleet : fleets) {
        cards.Add<FleetCardItemViewPresenter>(Constants::TEMPLATE_FLEET_CARD_COMPONENT, cardContainer)->Setup(fleet);
    }
}

void FleetFinderPanelViewPresenter::Close() {
    guiService->ClosePanelView(Constants::PANEL_ID_FLEET_FINDER_PANEL);
    guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD);
    // The finder can be opened through Setup alone, in which case no building is known and there
    // is no idle HUD to return to.
    if (fleetEntity) {
        objectSelector->ShowIdleHUDForEntity(fleetEntity);
    }
}

}  // namespace brinehold
