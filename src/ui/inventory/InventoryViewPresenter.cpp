/*
 * Fills the inventory panel from the stock of counted items: Setup empties the list, then adds a
 * row for each type whose record is found. Each row also gets the texts and ids for its own info
 * panel.
 */
#include "ui/inventory/InventoryViewPresenter.h"

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/ScreenIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "data/runtime/InventoryService.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "progression/quests/QuestRewardViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/hud/ObjectTexts.h"
#include "ui/inventory/InventoryItemViewPresenter.h"
#include "ui/panel_ids/inventory_panel.h"

namespace brinehold {

REGISTER_SCRIPT(InventoryViewPresenter);

void InventoryViewPresenter::Setup() {
    // Without this, a second Setup on an open panel would list the types twice.
    ClearItems();
    const auto& stock = inventoryService->GetAllItemQuantities();
    emptyInfo->SetActive(stock.empty());
    for (const auto& [typeId, amount] : stock) {
        AddItem(typeId, amount);
    }
}

void InventoryViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { guiService->ClosePanelView(Constants::PANEL_ID_INVENTORY_PANEL); });
}

void InventoryViewPresenter::AddItem(const std::string& typeId, int amount) {
    // The stock is keyed by type alone, so the record for level 0 supplies the texts.
    const Ref<GridObjectData> object = dataProvider->GetGridObjectDataWithTypeAndLevel(typeId, 0);
    if (!object) {
        ErrorReporting::RecordException("MissingGridObjectDataException", "No GridObjectData for type " + typeId);
        return;
    }
    const auto row = components.Add<InventoryItemViewPresenter>(Constants::HUD_INVENTORY_ITEM_COMPONENT, itemsParent);
    row->Setup(typeId, amount, GetObjectName(object));
    // Must follow the row's Setup, which sets the sprite that Icon() reads back.
    row->GetScript<QuestRewardViewPresenter>()->SetupWithInfoPanel(
        row->Icon(), GetObjectName(object), GetObjectDescription(object), object->typeId, object->objectId);
}

}  // namespace brinehold
