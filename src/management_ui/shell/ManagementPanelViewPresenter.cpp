#include "management_ui/shell/ManagementPanelViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(ManagementPanelViewPresenter);

}  // namespace brinehold
