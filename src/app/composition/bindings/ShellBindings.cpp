/*
 * Registers three application-level systems as single instances; SetupGlobalSystems resolves
 * GameBackgroundCalculator and NotificationSystem from among them into the global set.
 */
#include "app/composition/bindings/Bindings.h"
#include "app/notifications/NotificationSystem.h"
#include "app/session/GameBackgroundCalculator.h"
#include "app/startup/DataBindingInitializerSystem.h"
#include "platform/inject/Container.h"

namespace brinehold {

void BindShellSystems(Container& container) {
    container.BindSingle<DataBindingInitializerSystem>();
    container.BindSingle<GameBackgroundCalculator>();
    container.BindSingle<NotificationSystem>();
}

}  // namespace brinehold
