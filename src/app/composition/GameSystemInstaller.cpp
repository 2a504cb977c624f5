/*
 * Registers the game's systems area by area, then joins commands and game logic on top of them.
 * The command system is created by hand, shared with the container and filled with handlers during
 * installation. `GameLogic` is made by a factory that gathers its dependencies from all three
 * installers. Handlers therefore have to be bound before the table is filled.
 */
#include "app/base/Installers.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/composition/bindings/Bindings.h"
#ifdef BRINEHOLD_DEBUG_TOOLS
#include "debug/ShortcutSystem.h"
#endif
#include "commands/dispatch/CommandSystem.h"
#include "commands/logic/GameLogic.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameServices.h"
#include "data/queries/DataProviderSystem.h"
#include "entities/cameras/CameraService.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/CrewObjectLoaderSystem.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/ecs/Systems.h"
#include "progression/tutorial/TutorialActionHandlerSystem.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

namespace {

void BindSystemSets(Container& container) {
    // The seven sets share one type, so the id is what tells them apart when one is resolved. Each
    // pass makes a set of its own.
    for (const char* id : {Constants::KEY_GLOBAL_SYSTEM, Constants::KEY_LEVEL_SYSTEM, Constants::KEY_ZONE_SYSTEM,
                           Constants::KEY_FORT_ARENA_SYSTEM, Constants::KEY_SKIRMISH_SYSTEM, Constants::KEY_PVP_SYSTEM,
                           Constants::KEY_FLEET_INVASION_SYSTEM}) {
        container.BindInstance(MakeRef<Systems>(), id);
    }
}

void BindSystems(Container& container) {
    BindShellSystems(container);
    BindDataSystems(container);
    BindInterfaceSystems(container);
    BindIslandSystems(container);
    BindIslandHudSystems(container);
    BindSeaSystems(container);
    BindProgressionSystems(container);
    // The online screens' reward helpers come straight before the entity world's systems.
    BindOnlineSystems(container);
    BindEntitySystems(container);
    BindStoreSystems(container);
    BindAccountSystems(container);
}

void BindGameLogic(Container& container) {
    // The factory resolves the dependencies when it is called, not when it is bound. It keeps a
    // reference to the container, which therefore has to outlive it.
    const auto make = [&container] {
        return MakeRef<GameLogic>(container.Resolve<DataProviderSystem>(), container.Resolve<TILED_DataProvider>(),
                                  container.Resolve<GUIService>(), container.Resolve<CameraService>(),
                                  container.Resolve<GridService>(), container.Resolve<CommandSystem>(),
                                  container.Resolve<SpriteAtlasService>(), container.Resolve<CrewObjectLoaderSystem>(),
                                  container.Resolve<ShopItemPanelSystem>(), container.Resolve<SceneSystem>(),
                                  container.Resolve<RuntimeLevelDataService>());
    };
    // Code asks for one of the two interfaces; `OnlyAs` leaves the concrete `GameLogic` out of
    // what can be requested.
    container.BindSingleFrom<GameLogic>(make).OnlyAs<IGameDataProvider, IGameServices>();
}

}  // namespace

void GameSystemInstaller::InstallBindings(Container& container) {
    BindSystemSets(container);
    BindSystems(container);

    // The instance is made here because the table is filled during installation. The container
    // gets this same object, so whoever resolves `CommandSystem` sees the filled table.
    const auto commandSystem = MakeRef<CommandSystem>();
    container.BindInstance(commandSystem);
    BindCommandHandlers(container);
    BindGameLogic(container);
    // This resolves every command handler at once, so it has to follow `BindCommandHandlers`.
    // Bindings made further down are not yet registered at this point.
    FillCommandTable(container, *commandSystem);

    BindSaveMigration(container);
    container.BindSingle<TutorialActionHandlerSystem>();
    BindCrewStates(container);
#ifdef BRINEHOLD_DEBUG_TOOLS
    container.BindSingle<ShortcutSystem>();
#endif
}

REGISTER_SCRIPT(GameSystemInstaller);

}  // namespace brinehold
