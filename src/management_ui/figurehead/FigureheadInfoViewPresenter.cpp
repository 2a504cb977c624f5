/*
 * Closes the figurehead info popup when its button is pressed: Awake ties the button to the
 * handler, which asks the GUI service to close the panel by its id and refresh the panels.
 */
#include "management_ui/figurehead/FigureheadInfoViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/figurehead_info_panel.h"

namespace brinehold {

REGISTER_SCRIPT(FigureheadInfoViewPresenter);

void FigureheadInfoViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { CloseButtonHandler(); });
}

void FigureheadInfoViewPresenter::CloseButtonHandler() {
    guiService->ClosePanelView(Constants::PANEL_ID_FIGUREHEAD_INFO_PANEL, /*refreshPanels=*/true);
}

}  // namespace brinehold
