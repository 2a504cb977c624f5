#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// The fleet's chat, as a tab of the fleet panel.
// TODO(online_ui/chat): the messages, the input and sending.
class FleetChatViewPresenter : public Script {
public:
    void Setup(bool /*forceRefresh*/) {}
};

}  // namespace brinehold
