#include "online_ui/chat/GlobalChatViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(GlobalChatViewPresenter);

}  // namespace brinehold
