/*
 * Turns a tap on the collect button into a CollectShipmentCommand, provided the grid has room for
 * a depot crate, and then removes the shipment's entity.
 */
#include "island_hud/converters/ShipmentHudPresenter.h"

#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandService.h"
#include "commands/logic/GameCommands.h"
#include "commands/logic/IGameServices.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "entities/GameEntity.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/GridService.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(ShipmentHudPresenter);

void ShipmentHudPresenter::Awake() {
    HUD_Object::Awake();
    collectButton->onClick.Add(this, [this] { OnCollectShipment(); });
}

void ShipmentHudPresenter::OnCollectShipment() {
    if (!entity) {
        return;
    }
    // Room is tested for the footprint of one crate. With no crate record the test is skipped and
    // the collection goes ahead.
    const Ref<GridObjectData> crate = dataProviderSystem->GetGridObjectData(Constants::DEPOT_CRATE_OBJECT_ID);
    if (crate && !gridService->HasFreeSpace(crate->positionOnTypeCells, crate->footprintData)) {
        factoryGUI->DisplayFloatingTextAtTouch(Localization::Translate("General/NoSpace"));
        return;
    }
    // Held locally so the lines after the command still have the shipment, even if running it
    // rebinds or clears entity. The isEnabled test keeps Destroy from following an earlier
    // removal.
    const Ref<GameEntity> shipment = entity;
    services->CommandService().ExecuteCommand(CollectShipmentCommand());
    if (shipment->isEnabled()) {
        shipment->Destroy();
    }
}

}  // namespace brinehold
