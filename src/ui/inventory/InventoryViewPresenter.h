#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class InventoryService;

/// Lists the materials that are kept as a count rather than on an island, as they stood when the panel opened.
class InventoryViewPresenter : public Script {
public:
    void Setup();

private:
    void Awake() override;
    void OnDisable() override { ClearItems(); }
    void AddItem(const std::string& typeId, int amount);
    void ClearItems() { components.Clear(); }

    Child<Node> itemsParent{this, "itemsParent"};
    Child<Node> emptyInfo{this, "emptyInfo"};
    Child<Button> closeButton{this, "closeButton"};
    Injected<DataProviderSystem> dataProvider;
    Injected<InventoryService> inventoryService;
    Injected<GUIService> guiService;
    PooledRows components;
};

}  // namespace brinehold
