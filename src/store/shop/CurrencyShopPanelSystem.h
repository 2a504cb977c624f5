#pragma once

#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "ui/gui/IGUIController.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class RuntimePlayerDataService;

/// The small stall of currency packs, which closes back to wherever the player was.
class CurrencyShopPanelSystem : public IInitializeSystem, public IGUIController {
public:
    void Initialize() override;
    void Close();

    void OnRefresh() override {}
    void OnAppear() override {}
    void OnDisappear() override {}
    void OnTearDown() override {}

private:
    Injected<GUIService> guiService;
    Injected<DataProviderSystem> dataProvider;
    Injected<RuntimePlayerDataService> playerService;
};

}  // namespace brinehold
