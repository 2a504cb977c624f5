/*
 * Stops the game clock when the panel is enabled and decides by the current GUI state whether to
 * start it again when it is disabled. The button only asks for the panel to be closed; the clock
 * is left to the two hooks.
 */
#include "store/offers/DeferredPurchasePanelViewPresenter.h"

#include "app/base/constants/ScreenIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/deferred_purchase_information.h"

namespace brinehold {

REGISTER_SCRIPT(DeferredPurchasePanelViewPresenter);

void DeferredPurchasePanelViewPresenter::Awake() {
    okButton->onClick.Add(this,
                          [this] { guiService->ClosePanelView(Constants::PANEL_ID_DEFERRED_PURCHASE_INFORMATION); });
}

void DeferredPurchasePanelViewPresenter::OnEnable() {
    GameTimeSystem::Stop();
}

void DeferredPurchasePanelViewPresenter::OnDisable() {
    // The world map keeps the clock stopped itself.
    const std::string state = guiService->CurrentStateId();
    // An empty state id also leaves the clock as it is.
    if (!state.empty() && state != Constants::GUI_STATE_ID_WORLD_PANEL) {
        GameTimeSystem::Resume();
    }
}

}  // namespace brinehold
