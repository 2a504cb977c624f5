/*
 * Registers the systems that run the island: loading and saving levels, the grid, crews, merging,
 * dragging, orders, trade, travel and dialogs. It is the fourth step of `BindSystems`, after the
 * interface systems and before the island HUD helpers. All are bound as singles under their
 * concrete type, with no interface. `GameLogic` is bound later and resolves three of them. Adding
 * a system takes an include and a line here; the installer stays as it is.
 */
#include "app/composition/bindings/Bindings.h"
#include "island/crew/CrewControlSystem.h"
#include "island/crew/CrewFSMProvider.h"
#include "island/crew/CrewHireService.h"
#include "island/crew/CrewRendererSystem.h"
#include "island/dialogs/DialogSystem.h"
#include "island/dialogs/SailReminderSystem.h"
#include "island/dragging/DragSystem.h"
#include "island/effects/EntityFollowSystem.h"
#include "island/effects/UIEnablerSystem.h"
#include "island/effects/UIFlasherSystem.h"
#include "island/effects/VFXReferencesCleanerSystem.h"
#include "island/fsm/FSMSystem.h"
#include "island/grid/GridCloudSystem.h"
#include "island/grid/GridRendererSystem.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/CrewObjectLoaderSystem.h"
#include "island/loading/GridLevelObjectsLoaderSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/loading/PvpLevelLoaderSystem.h"
#include "island/loading/ShipPartObjectLoader.h"
#include "island/mail/MailBoxSystem.h"
#include "island/merging/GridHighlightSystem.h"
#include "island/merging/MergeSystem.h"
#include "island/merging/MergeThreeHighlightSystem.h"
#include "island/merging/MergeThreeSystem.h"
#include "island/orders/OrderListArenaStateUpdaterSystem.h"
#include "island/orders/OrderListSystem.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "island/selection/NavigationHUDSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island/selection/TapCommandSystem.h"
#include "island/trade/BlackMarketSystem.h"
#include "island/trade/DynamicTradeSpawnerSystem.h"
#include "island/trade/TradeFleetSystem.h"
#include "island/travel/MoveObjectService.h"
#include "island/travel/QuickTravelCostValidatorService.h"
#include "island/travel/QuickTravelService.h"
#include "platform/inject/Container.h"

namespace brinehold {

void BindIslandSystems(Container& container) {
    container.BindSingle<CrewHireService>();
    // `GameLogic` takes this service, `SceneSystem` and `CrewObjectLoaderSystem` in its
    // constructor, so removing one of these bindings breaks its factory as well.
    container.BindSingle<RuntimeLevelDataService>();
    container.BindSingle<SceneSystem>();
    container.BindSingle<TapCommandSystem>();
    container.BindSingle<LevelLoaderSystem>();
    container.BindSingle<QuickTravelService>();
    container.BindSingle<QuickTravelCostValidatorService>();
    container.BindSingle<MoveObjectService>();
    // Bound next to `LevelLoaderSystem`, not in place of it: both loaders exist in the same
    // container and are resolved by their own types.
    container.BindSingle<PvpLevelLoaderSystem>();
    container.BindSingle<GridRendererSystem>();
    container.BindSingle<ObjectSelectorHUDSystem>();
    container.BindSingle<LevelPersistentSystem>();
    container.BindSingle<GridLevelObjectsLoaderSystem>();
    container.BindSingle<FSMSystem>();
    container.BindSingle<EntityFollowSystem>();
    container.BindSingle<TradeFleetSystem>();
    container.BindSingle<BlackMarketSystem>();
    container.BindSingle<MailBoxSystem>();
    container.BindSingle<DragSystem>();
    // Merging and merging by three are separate systems, each with its own binding. The same holds
    // for the two highlight systems below.
    container.BindSingle<MergeSystem>();
    container.BindSingle<MergeThreeSystem>();
    container.BindSingle<OrderListSystem>();
    container.BindSingle<OrderListArenaStateUpdaterSystem>();
    container.BindSingle<GridHighlightSystem>();
    container.BindSingle<MergeThreeHighlightSystem>();
    container.BindSingle<SailReminderSystem>();
    // There is one provider for the whole game, whereas the crew states are bound per request in
    // `BindCrewStates`.
    container.BindSingle<CrewFSMProvider>();
    container.BindSingle<CrewObjectLoaderSystem>();
    container.BindSingle<CrewControlSystem>();
    container.BindSingle<CrewRendererSystem>();
    container.BindSingle<DynamicTradeSpawnerSystem>();
    container.BindSingle<GridCloudSystem>();
    container.BindSingle<ShipPartObjectLoader>();
    container.BindSingle<UIEnablerSystem>();
    container.BindSingle<DialogSystem>();
    container.BindSingle<UIFlasherSystem>();
    container.BindSingle<VFXReferencesCleanerSystem>();
    container.BindSingle<NavigationHUDSystem>();
}

}  // namespace brinehold
