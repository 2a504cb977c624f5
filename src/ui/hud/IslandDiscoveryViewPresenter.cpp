/*
 * Makes the presenter known to the script registry, nothing more.
 */
#include "ui/hud/IslandDiscoveryViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(IslandDiscoveryViewPresenter);

}  // namespace brinehold
