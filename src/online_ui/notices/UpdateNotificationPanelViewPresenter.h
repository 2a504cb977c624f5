#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// Tells the player that the game or its save needs an update.
// TODO(online_ui): everything.
class UpdateNotificationPanelViewPresenter : public Script {
public:
    void SetupVersionUpdate() {}
};

}  // namespace brinehold
