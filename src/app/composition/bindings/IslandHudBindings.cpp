/*
 * Registers the speed-up and converter helpers of the island HUD, each as a single under its own
 * type, between the island systems and the sea systems.
 */
#include "app/composition/bindings/Bindings.h"
#include "island_hud/converters/ConverterHudPresenterHelper.h"
#include "island_hud/converters/IslandResourceGeneratorHudHelper.h"
#include "island_hud/speed_up/SpeedUpTypeDetailsFactory.h"
#include "island_hud/speed_up/SpeedUpTypeHelper.h"
#include "platform/inject/Container.h"

namespace brinehold {

void BindIslandHudSystems(Container& container) {
    container.BindSingle<SpeedUpTypeDetailsFactory>();
    container.BindSingle<SpeedUpTypeHelper>();
    container.BindSingle<IslandResourceGeneratorHudHelper>();
    container.BindSingle<ConverterHudPresenterHelper>();
}

}  // namespace brinehold
