/*
 * Binds the currency shop's panel to this controller at startup and wires its close button to
 * Close, which picks the next screen from the kind of level the player is on. A level that fits
 * neither branch there leaves the GUI state as it was.
 */
#include "store/shop/CurrencyShopPanelSystem.h"

#include "app/base/constants/ScreenIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"
#include "ui/gui/GUIViews.h"
#include "ui/panel_ids/currency_shop_panel.h"

namespace brinehold {

void CurrencyShopPanelSystem::Initialize() {
    const Handle<GUIPanelView> panel = guiService->GetPanelView(Constants::PANEL_ID_CURRENCY_SHOP);
    if (!panel) {
        return;
    }
    panel->AssignController(this);
    panel->GetView<GUIButtonView>("close")->AddListener(this, [this] { Close(); });
}

void CurrencyShopPanelSystem::Close() {
    const std::string levelId = playerService->GetRuntimePlayerData()->currentLevelId;
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(levelId);
    // The camp passes on its id alone, so it reaches the level HUD even when no details are found.
    if (levelId == "camp_island_level" || (level && (level->isIsland || level->isTavern || level->isShip))) {
        guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD);
    } else if (level && level->isZone) {
        guiService->ChangeState(Constants::GUI_STATE_ID_ZONE_UI);
    }
}

}  // namespace brinehold
