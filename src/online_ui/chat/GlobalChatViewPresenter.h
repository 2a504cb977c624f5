#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// The room where every captain talks, as a tab of the PvP panel.
// TODO(online_ui/chat): the messages, the input and sending.
class GlobalChatViewPresenter : public Script {
public:
    void Setup(bool /*forceGetMessages*/) {}
    void CleanUp() {}
};

}  // namespace brinehold
