/*
 * Opens one of two panels, for gold or for gems, through a shared helper; the two calls differ in
 * the panel id alone, and the helper hands the panel the screen and object the shortage came from.
 */
#include "island_hud/OutOfCurrency.h"

#include <string>

#include "store/popups/NoCurrencyConfirmationPanelViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/out_of_gems_panel.h"
#include "ui/panel_ids/out_of_gold_panel.h"

namespace brinehold {

namespace {

void Show(GUIService& guiService, const std::string& panelId, const std::string& originScreen,
          const std::string& objectId) {
    // The open call may yield no panel. The data is then dropped and the caller is not told.
    if (const auto panel = guiService.OpenPanelView<NoCurrencyConfirmationPanelViewPresenter>(panelId)) {
        panel->SetData(originScreen, objectId);
    }
}

}  // namespace

void ShowOutOfGold(GUIService& guiService, const std::string& originScreen, const std::string& objectId) {
    Show(guiService, Constants::PANEL_ID_OUT_OF_GOLD, originScreen, objectId);
}

void ShowOutOfGems(GUIService& guiService, const std::string& originScreen, const std::string& objectId) {
    Show(guiService, Constants::PANEL_ID_OUT_OF_GEMS, originScreen, objectId);
}

}  // namespace brinehold
