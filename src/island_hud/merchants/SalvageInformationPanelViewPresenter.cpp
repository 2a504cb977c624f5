/*
 * Wires the close button of the scrapyard's help panel to GUIService, which closes the panel by
 * its id, so the presenter keeps no state.
 */
#include "island_hud/merchants/SalvageInformationPanelViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/salvage_information_panel.h"

namespace brinehold {

REGISTER_SCRIPT(SalvageInformationPanelViewPresenter);

void SalvageInformationPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { guiService->ClosePanelView(Constants::PANEL_SALVAGE_INFO); });
}

}  // namespace brinehold
