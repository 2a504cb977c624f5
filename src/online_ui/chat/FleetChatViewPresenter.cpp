/*
 * Connects the shared chat tab to the fleet's channel: its event, its calls, and a separate
 * template for messages that are not ordinary talk.
 */
#include "online_ui/chat/FleetChatViewPresenter.h"

#include "app/base/constants/EventIds.h"
#include "app/base/constants/TemplateIds.h"
#include "online/chat/ChatService.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(FleetChatViewPresenter);

const ChatTabViewPresenter::Channel& FleetChatViewPresenter::ChannelInfo() const {
    // Being static, the channel is built on the first call and outlives the tabs, so the returned
    // reference stays valid.
    static const Channel channel{Constants::EVENT_ON_FLEET_CHAT_MESSAGE_RECEIVED,
                                 "[Fleet Chat] Error Getting Channel Messages", "[Fleet Chat] Error Sending Message",
                                 "[Fleet Chat] Error Reporting Player"};
    return channel;
}

Task<std::vector<Ref<ChatMessageData>>> FleetChatViewPresenter::GetMessages(bool forceGet) {
    return chatService->GetFleetChannelMessages(forceGet);
}

Task<std::string> FleetChatViewPresenter::SendMessage(std::string text) {
    return chatService->SendFleetMessage(std::move(text));
}

std::string FleetChatViewPresenter::TemplateFor(const ChatMessageData& message) const {
    // The code is tested before the base class looks at the sender, so fleet news gets the
    // notification row even when it is marked as the local captain's.
    if (message.code != ChatMessageType::Normal) {
        return Constants::TEMPLATE_CHAT_NOTIFICATION_MESSAGE_COMPONENT;
    }
    return ChatTabViewPresenter::TemplateFor(message);
}

void FleetChatViewPresenter::Setup(bool forceGetMessages) {
    PrepareInput();
    // The old lines go before the load starts, so they are also gone if it fails.
    CleanUp();
    LoadMessages(forceGetMessages, /*keepRowsOnEmpty=*/false);
}

}  // namespace brinehold
