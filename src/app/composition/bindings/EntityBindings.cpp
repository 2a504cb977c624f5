/*
 * Registers the performance monitor, the background selector and the pinch system, straight after
 * the online systems; `CameraService` itself is bound earlier, by `GameServiceInstaller`.
 */
#include "app/composition/bindings/Bindings.h"
#include "entities/cameras/PinchSystem.h"
#include "entities/presentation/BackgroundSelectorSystem.h"
#include "entities/presentation/PerformanceMonitorService.h"
#include "platform/inject/Container.h"

namespace brinehold {

void BindEntitySystems(Container& container) {
    container.BindSingle<PerformanceMonitorService>();
    container.BindSingle<BackgroundSelectorSystem>();
    container.BindSingle<PinchSystem>();
}

}  // namespace brinehold
