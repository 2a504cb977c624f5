#include "sea_ui/map/ZoneMapInfoViewPresenter.h"

#include "app/base/constants/ScreenIds.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(ZoneMapInfoViewPresenter);

void ZoneMapInfoViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { guiService->ClosePanelView(Constants::PANEL_ID_ZONE_MAP_INFO); });
}

}  // namespace brinehold
