#pragma once

#include "online_ui/chat/ChatTabViewPresenter.h"

namespace brinehold {

/// The fleet's chat, as a tab of the fleet panel. The fleet's news, such as a captain who joined, has its own line.
class FleetChatViewPresenter : public ChatTabViewPresenter {
public:
    void Setup(bool forceGetMessages) override;

protected:
    const Channel& ChannelInfo() const override;
    Task<std::vector<Ref<ChatMessageData>>> GetMessages(bool forceGet) override;
    Task<std::string> SendMessage(std::string text) override;
    std::string TemplateFor(const ChatMessageData& message) const override;
};

}  // namespace brinehold
