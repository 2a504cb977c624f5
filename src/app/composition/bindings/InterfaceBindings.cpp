/*
 * Registers the HUD and story panel systems, together with two helpers from the command area, as
 * the third step of `BindSystems`.
 */
#include "app/composition/bindings/Bindings.h"
#include "commands/timed/TimedCommandSystem.h"
#include "commands/utilities/ItemTypeViewHelper.h"
#include "platform/inject/Container.h"
#include "ui/hud/CurrencyPanelSystem.h"
#include "ui/hud/PlayerHUDSystem.h"
#include "ui/minimap/MiniMapHUDSystem.h"
#include "ui/story/IntroTutorialPanelSystem.h"
#include "ui/story/ProgressResetPanelSystem.h"

namespace brinehold {

void BindInterfaceSystems(Container& container) {
    container.BindSingle<PlayerHUDSystem>();
    container.BindSingle<MiniMapHUDSystem>();
    container.BindSingle<CurrencyPanelSystem>();
    container.BindSingle<IntroTutorialPanelSystem>();
    container.BindSingle<ProgressResetPanelSystem>();
    // This and `TimedCommandSystem` live under `commands`, but they are bound here and not in
    // `BindCommandHandlers`, as neither is filed in the command table.
    container.BindSingle<ItemTypeViewHelper>();
    container.BindSingle<TimedCommandSystem>();
}

}  // namespace brinehold
