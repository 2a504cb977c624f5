#pragma once

#include "platform/inject/Injected.h"
#include "ui/gui/PanelPresenter.h"

namespace brinehold {

class Button;
class IGameServices;
class RuntimePlayerDataService;

/// The panel of a lost fort arena: home to the camp, or back to the zone beside the island.
class FortArenaLoseViewPresenter : public PanelPresenter {
public:
    void OnAppear() override;
    void OnDisappear() override;

    void OnFreePort();
    void OnZone();

private:
    void OnEnable() override;
    void OnDisable() override;

    Child<Button> freePortButton{this, "freePortButton"};
    Child<Button> zoneButton{this, "zoneButton"};

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<IGameServices> services;
};

}  // namespace brinehold
