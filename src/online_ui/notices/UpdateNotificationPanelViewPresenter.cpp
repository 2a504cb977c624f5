#include "online_ui/notices/UpdateNotificationPanelViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(UpdateNotificationPanelViewPresenter);

}  // namespace brinehold
