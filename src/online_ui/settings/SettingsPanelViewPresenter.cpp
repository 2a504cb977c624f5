#include "online_ui/settings/SettingsPanelViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(SettingsPanelViewPresenter);

}  // namespace brinehold
