#include "online_ui/chat/FleetChatViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(FleetChatViewPresenter);

}  // namespace brinehold
