/*
 * Registers the runtime data services, the ship's data systems and the checks and patches on data.
 * Nine of the types are also bound as `ICacheHandler`, so they can be reached together through
 * that interface without their concrete types being known. `BindSystems` calls this second, and
 * `GameLogic` later resolves `DataProviderSystem` from here.
 */
#include "app/composition/bindings/Bindings.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/ICacheHandler.h"
#include "data/runtime/CrewXPTierSystem.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/ResourceGeneratorService.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeChestMissionDataService.h"
#include "data/runtime/RuntimeConquestDataService.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/ship/RuntimeShipStrengthDataService.h"
#include "data/ship/ShipHpRegenerationSystem.h"
#include "data/ship/ShipPartUpgradeService.h"
#include "data/validation/DataValidationSystem.h"
#include "data/versions/DataPatcherMissingBuildings.h"
#include "platform/inject/Container.h"

namespace brinehold {

void BindDataSystems(Container& container) {
    // Several types carry this interface, so `ICacheHandler` does not single out one service; to
    // get a particular one, resolve its concrete type.
    container.BindSingle<DataProviderSystem>().WithInterfaces<ICacheHandler>();
    container.BindSingle<RuntimePlayerDataService>().WithInterfaces<ICacheHandler>();
    container.BindSingle<RuntimeProgressionDataService>().WithInterfaces<ICacheHandler>();
    container.BindSingle<RuntimeCrewDataService>().WithInterfaces<ICacheHandler>();
    container.BindSingle<RuntimeCurrencyDataService>().WithInterfaces<ICacheHandler>();
    container.BindSingle<RuntimeShipDataService>().WithInterfaces<ICacheHandler>();
    // Bound without `ICacheHandler`, unlike its neighbours, so code that goes through the cache
    // handlers does not reach it.
    container.BindSingle<RuntimeShipStrengthDataService>();
    container.BindSingle<RuntimeChaptersProgressionDataService>().WithInterfaces<ICacheHandler>();
    container.BindSingle<RuntimeChestMissionDataService>().WithInterfaces<ICacheHandler>();
    container.BindSingle<RuntimeConquestDataService>().WithInterfaces<ICacheHandler>();
    // From here down the types are bound under their own type alone. One that should take part as
    // a cache handler needs `WithInterfaces` added.
    container.BindSingle<DataValidationSystem>();
    container.BindSingle<ShipPartUpgradeService>();
    container.BindSingle<InventoryService>();
    container.BindSingle<DataPatcherMissingBuildings>();
    container.BindSingle<CrewXPTierSystem>();
    container.BindSingle<ResourceGeneratorService>();
    container.BindSingle<ShipHpRegenerationSystem>();
}

}  // namespace brinehold
