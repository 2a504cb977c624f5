#include "sea_ui/respawn/PlayerShipRespawnViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(PlayerShipRespawnViewPresenter);

}  // namespace brinehold
