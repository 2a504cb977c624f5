#include "app/composition/bindings/Bindings.h"
#include "app/notifications/NotificationSystem.h"
#include "app/session/GameBackgroundCalculator.h"
#include "app/startup/DataBindingInitializerSystem.h"
#include "entities/cameras/PinchSystem.h"
#include "entities/presentation/BackgroundSelectorSystem.h"
#include "entities/presentation/PerformanceMonitorService.h"
#include "platform/inject/Container.h"

namespace brinehold {

void BindShellSystems(Container& container) {
    container.BindSingle<DataBindingInitializerSystem>();
    container.BindSingle<GameBackgroundCalculator>();
    container.BindSingle<NotificationSystem>();
    container.BindSingle<PerformanceMonitorService>();
    container.BindSingle<BackgroundSelectorSystem>();
    container.BindSingle<PinchSystem>();
}

}  // namespace brinehold
