#pragma once

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class FactoryGUI;
class GridService;
class IGameServices;

/// The button over the crate that the depots' shipment arrives in. A tap lands the goods, if there is room for them.
class ShipmentHudPresenter : public HUD_Object {
public:
    void OnCollectShipment();

protected:
    void Awake() override;

private:
    Child<Button> collectButton{this, "collectButton"};
    Injected<GridService> gridService;
    Injected<FactoryGUI> factoryGUI;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<IGameServices> services;
};

}  // namespace brinehold
