#include "sea_ui/strongholds/StrongholdDiscoveryViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(StrongholdDiscoveryViewPresenter);

}  // namespace brinehold
