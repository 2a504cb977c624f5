#include "sea_ui/strongholds/StrongholdBattleEnterViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(StrongholdBattleEnterViewPresenter);

}  // namespace brinehold
