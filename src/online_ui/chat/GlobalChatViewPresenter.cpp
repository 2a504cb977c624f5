/*
 * Connects the shared chat tab to the global channel and adds the switch for the chat preview. The
 * setting lives in the database, from which both Setup and the toggle read it, and a change is
 * announced by an event.
 */
#include "online_ui/chat/GlobalChatViewPresenter.h"

#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/store/DatabaseService.h"
#include "online/chat/ChatService.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(GlobalChatViewPresenter);

const ChatTabViewPresenter::Channel& GlobalChatViewPresenter::ChannelInfo() const {
    static const Channel channel{Constants::EVENT_ON_GLOBAL_CHAT_MESSAGE_RECEIVED,
                                 "[Global Chat] Error Getting Channel Messages", "[Global Chat] Error Sending Message",
                                 "[Global Chat] Error Reporting Player"};
    return channel;
}

void GlobalChatViewPresenter::Awake() {
    // The base wires the input, the buttons and the channel's events, so leaving this call out
    // would silence the tab.
    ChatTabViewPresenter::Awake();
    previewToggleButton->onClick.Add(this, [this] { OnPreviewToggle(); });
}

Task<std::vector<Ref<ChatMessageData>>> GlobalChatViewPresenter::GetMessages(bool forceGet) {
    return chatService->GetGlobalChannelMessages(forceGet);
}

Task<std::string> GlobalChatViewPresenter::SendMessage(std::string text) {
    return chatService->SendGlobalMessage(std::move(text));
}

void GlobalChatViewPresenter::Setup(bool forceGetMessages) {
    // A setting that was never stored counts as on.
    ShowPreviewSetting(databaseService->Get<bool>(Constants::DB_KEY_CHAT_PREVIEW_SETTING, true));
    PrepareInput();
    // An empty answer keeps the lines that were shown.
    LoadMessages(forceGetMessages, /*keepRowsOnEmpty=*/true);
}

void GlobalChatViewPresenter::ShowPreviewSetting(bool on) {
    previewOnIndicator->SetActive(on);
    previewOffIndicator->SetActive(!on);
}

void GlobalChatViewPresenter::OnPreviewToggle() {
    // The default must match the one in Setup: with nothing stored, the indicator shows on, and
    // the first tap turns the preview off.
    const bool on = !databaseService->Get<bool>(Constants::DB_KEY_CHAT_PREVIEW_SETTING, true);
    databaseService->Set(Constants::DB_KEY_CHAT_PREVIEW_SETTING, on, /*persist=*/true, /*flush=*/true);
    ShowPreviewSetting(on);
    // Sent after the value is stored, so a listener that reads the database finds the new setting.
    EventDispatcherService<bool>::Dispatch(Constants::EVENT_ON_CHAT_PREVIEW_TOGGLE, on);
}

}  // namespace brinehold
