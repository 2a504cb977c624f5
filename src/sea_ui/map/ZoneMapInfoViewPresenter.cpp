/*
 * Closes the panel with the key to the chart's signs when its close button is clicked.
 */
#include "sea_ui/map/ZoneMapInfoViewPresenter.h"

#include "ui/gui/GUIService.h"
#include "ui/panel_ids/zone_map_info_panel.h"

namespace brinehold {

REGISTER_SCRIPT(ZoneMapInfoViewPresenter);

void ZoneMapInfoViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { guiService->ClosePanelView(Constants::PANEL_ID_ZONE_MAP_INFO); });
}

}  // namespace brinehold
