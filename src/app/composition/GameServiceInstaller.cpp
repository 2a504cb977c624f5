/*
 * Registers the grid, camera, entity, crew, tutorial and reward services, after picking three
 * cameras out of scene nodes. `ComposeGame` runs it second, ahead of `GameSystemInstaller`. The
 * `GameLogic` factory there resolves `TILED_DataProvider`, `GridService` and `CameraService` from
 * these bindings.
 */
#include "app/base/Installers.h"
#include "commands/rewards/RewardService.h"
#include "entities/cameras/CameraService.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/HUD_Service.h"
#include "island/crew/CrewService.h"
#include "island/grid/GridService.h"
#include "island/maps/TILED_DataProvider.h"
#include "platform/render/world/Camera.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

void GameServiceInstaller::InstallBindings(Container& container) {
    // The nodes are dereferenced right here, so all three have to be assigned before the installer
    // runs. The service receives their `Camera` scripts, not the nodes.
    const CameraService::Settings CameraServiceSettings{.isometricCamera = isometricCamera->GetScript<Camera>(),
                                                        .cartesianCamera = cartesianCamera->GetScript<Camera>(),
                                                        .highlightCamera = highlightCamera->GetScript<Camera>()};

    container.BindSingle<TILED_DataProvider>();
    container.BindSingle<EntityFactory>();
    container.BindSingle<FactoryGUI>();
    container.BindSingle<GridService>();
    container.BindSingle<HUD_Service>();
    container.BindSingle<CameraService>(CameraServiceSettings);
    container.BindSingle<TutorialService>();
    container.BindSingle<CrewService>();
    container.BindSingle<RewardService>();
}

REGISTER_SCRIPT(GameServiceInstaller);

}  // namespace brinehold
