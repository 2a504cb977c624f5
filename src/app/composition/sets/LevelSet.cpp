/*
 * Fills the set of systems for a level: ship regeneration, camera pinch, dragging, orders, crew,
 * trade and grid clouds, with the highlight system chosen by a flag. Several members, among them
 * PinchSystem, DragSystem and CrewControlSystem, are also registered by SetupLevelGestures, so one
 * object both receives the gesture and runs here.
 */
#include "app/base/Installers.h"
#include "app/composition/sets/SystemSets.h"
#include "data/ship/ShipHpRegenerationSystem.h"
#include "entities/cameras/PinchSystem.h"
#include "entities/presentation/Flasher2DSystem.h"
#include "island/crew/CrewControlSystem.h"
#include "island/crew/CrewRendererSystem.h"
#include "island/dialogs/SailReminderSystem.h"
#include "island/dragging/DragSystem.h"
#include "island/grid/GridCloudSystem.h"
#include "island/merging/GridHighlightSystem.h"
#include "island/merging/MergeThreeHighlightSystem.h"
#include "island/orders/OrderListArenaStateUpdaterSystem.h"
#include "island/orders/OrderListSystem.h"
#include "island/trade/DynamicTradeSpawnerSystem.h"
#include "platform/ecs/Systems.h"
#include "sea/navigation/WorldPanelForegroundSystem.h"
#include "sea/tribes/DeadLandSystem.h"

namespace brinehold {

void SetupLevelSystems(Systems& set, bool mergeThreeEnabled) {
    set.Add(GameSystemInstaller::Resolve<ShipHpRegenerationSystem>());
    set.Add(GameSystemInstaller::Resolve<PinchSystem>());
    set.Add(GameSystemInstaller::Resolve<DragSystem>());
    set.Add(GameSystemInstaller::Resolve<OrderListSystem>());
    set.Add(GameSystemInstaller::Resolve<OrderListArenaStateUpdaterSystem>());
    set.Add(GameSystemInstaller::Resolve<CrewRendererSystem>());
    set.Add(GameSystemInstaller::Resolve<CrewControlSystem>());
    // A fresh object for each call, while the resolved neighbours are shared with whoever else
    // resolves them.
    set.Add(MakeRef<Flasher2DSystem>());
    set.Add(GameSystemInstaller::Resolve<DynamicTradeSpawnerSystem>());
    set.Add(GameSystemInstaller::Resolve<SailReminderSystem>());
    set.Add(GameSystemInstaller::Resolve<WorldPanelForegroundSystem>());
    set.Add(GameSystemInstaller::Resolve<DeadLandSystem>());
    set.Add(GameSystemInstaller::Resolve<GridCloudSystem>());
    // Adds exactly one of the two highlighters, and adds it last. Pass the same value to
    // SetupLevelGestures, which makes the same choice for its drag handlers; only the highlighter
    // is listed here, while the matching merge system is registered there as a drag handler.
    if (mergeThreeEnabled) {
        set.Add(GameSystemInstaller::Resolve<MergeThreeHighlightSystem>());
    } else {
        set.Add(GameSystemInstaller::Resolve<GridHighlightSystem>());
    }
}

}  // namespace brinehold
