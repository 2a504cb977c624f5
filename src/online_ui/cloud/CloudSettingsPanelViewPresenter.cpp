#include "online_ui/cloud/CloudSettingsPanelViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(CloudSettingsPanelViewPresenter);

}  // namespace brinehold
