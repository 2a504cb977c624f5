#include "online_ui/pvp/PvpButtonViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(PvpButtonViewPresenter);

}  // namespace brinehold
