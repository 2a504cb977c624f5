/*
 * Starts the game by instantiating its scene asleep, letting three installers register services in
 * the container, then waking the scene and building the container.
 */
#include "app/composition/ComposeGame.h"

#include "app/base/Installers.h"
#include "compliance/core/DataAccessProviders.h"
#include "compliance/core/EngineComplianceListenerService.h"
#include "platform/core/Application.h"
#include "platform/inject/Container.h"
#include "platform/scene/Node.h"
#include "platform/scene/Templates.h"

namespace brinehold {

void ComposeGame() {
    EngineComplianceListenerService::HoldBackEngineAnalytics();
    PlatformVendorIdAccessProvider::PreloadAppSetID();

    // The scene's scripts use services as they wake, so it sleeps until they are all registered.
    const Handle<Node> scene = Templates::InstantiateAt("game", {.active = false});
    Container& container = Slot<Container>();
    // The third installer already resolves command handlers while it installs, so the bindings of
    // the first two have to be in place by then.
    scene->GetScript<CoreServicesInstaller>()->InstallBindings(container);
    scene->GetScript<GameServiceInstaller>()->InstallBindings(container);
    scene->GetScript<GameSystemInstaller>()->InstallBindings(container);
    scene->SetActive(true);
    container.Build();
}

}  // namespace brinehold
