#include "store/popups/NoHardCurrencyExplainedViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/out_of_gems_panel.h"

namespace brinehold {

REGISTER_SCRIPT(NoHardCurrencyExplainedViewPresenter);

void NoHardCurrencyExplainedViewPresenter::Awake() {
    NoCurrencyConfirmationPanelViewPresenter::Awake();
    goToShopButton->onClick.Add(this, [this] { OnGoToShopButton(); });
}

void NoHardCurrencyExplainedViewPresenter::OnGoToShopButton() {
    AnalyticTracker::SendUiEvent(TRACK_UI_BUTTON_CONFIRMATION, TRACK_UI_CONFIRMATION_PANEL);
    // The popup closes first, so the shop's change of state finds nothing of it left to close.
    const std::string screen = originScreen;
    const std::string object = originObject;
    CloseOwnPanel();
    shop->ShowHCPanel(screen, object);
}

void NoHardCurrencyExplainedViewPresenter::CloseOwnPanel() {
    guiService->ClosePanelView(Constants::PANEL_ID_OUT_OF_GEMS, false);
}

}  // namespace brinehold
