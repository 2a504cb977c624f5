#include "online_ui/pvp/PvpPanelViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(PvpPanelViewPresenter);

}  // namespace brinehold
