/*
 * Registers the base services, from data loading and audio to gestures and the GUI, and hands
 * `GUIService` the layers held by the installer. `ComposeGame` runs it first of the three
 * installers, while the scene is still inactive. `GameLogic` later takes `GUIService` and
 * `SpriteAtlasService` from these bindings.
 */
#include "accounts/abtests/ABTestSystem.h"
#include "analytics/funnel/FunnelAnalyticsService.h"
#include "app/base/Installers.h"
#include "app/base/gestures/LevelGestureService.h"
#include "app/base/gestures/ZoneGestureService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/TimeService.h"
#include "app/startup/BootstrapService.h"
#include "data/loader/DataLoader.h"
#include "data/store/DatabaseService.h"
#include "entities/audio/AudioService.h"
#include "platform/inject/Hooks.h"
#include "ui/binding/ApplicationInfoDataModel.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

void CoreServicesInstaller::InstallBindings(Container& container) {
    // Designated initialisers must follow the order in which `GUIService::Settings` declares its
    // members, so a new layer has to go in at its declared place.
    const GUIService::Settings GUIServiceSettings{.contextHudLayer = contextHudLayer,
                                                  .panelLayer = panelLayer,
                                                  .hudLayer = hudLayer,
                                                  .overlayLayer = overlayLayer,
                                                  .floatingUiLayer = floatingUiLayer};

    container.BindSingle<ApplicationInfoDataModel>().Lazy();
    // Naming the interfaces makes the service available as `IInitializable` and `ITickable` too;
    // `BootstrapService` below is bound with `IInitializable` alone.
    container.BindSingle<FunnelAnalyticsService>().Lazy().WithInterfaces<IInitializable, ITickable>();
    container.BindSingle<BootstrapService>().Lazy().WithInterfaces<IInitializable>();
    container.BindSingle<DatabaseService>();
    container.BindSingle<DataBindingService>();
    container.BindSingle<ZoneGestureService>();
    container.BindSingle<LevelGestureService>();
    container.BindSingle<GUIService>(GUIServiceSettings);
    container.BindSingle<SpriteAtlasService>();
    container.BindSingle<AudioService>();
    container.BindSingle<TimeService>();
    container.BindSingle<ABTestSystem>();
    container.BindSingle<DataLoader>();
}

REGISTER_SCRIPT(CoreServicesInstaller);

}  // namespace brinehold
