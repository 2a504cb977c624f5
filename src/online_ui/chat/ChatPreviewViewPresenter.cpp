/*
 * Shows the latest global chat messages in a fixed set of lines, newest at the bottom, with a
 * quiet text while they are all blank. Start, a connection, a chat refresh and switching the
 * preview on each read the channel again through Refresh and Fill. A single incoming message skips
 * that read and pushes the lines up by one. The name and message texts are parallel lists, so both
 * must move together.
 */
#include "online_ui/chat/ChatPreviewViewPresenter.h"

#include <algorithm>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/store/DatabaseService.h"
#include "online/chat/ChatService.h"
#include "online_ui/pvp/PvpPanelViewPresenter.h"
#include "platform/async/Task.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/pvp_panel.h"
#include "ui/player_level/PlayerName.h"

namespace brinehold {

REGISTER_SCRIPT(ChatPreviewViewPresenter);

void ChatPreviewViewPresenter::Awake() {
    for (std::size_t line = 0; line < playerNameTexts.size(); ++line) {
        playerNameTexts.at(line)->SetText("");
        messagesTexts.at(line)->SetText("");
    }
    chatButton->onClick.Add(this, [this] {
        if (const auto panel = guiService->OpenPanelView<PvpPanelViewPresenter>(Constants::PANEL_PVP_PANEL)) {
            panel->SetupGlobalChat();
        }
    });
    // The dispatcher is a separate template instance for each payload type, so each type handled
    // here needs its own subscription, and its own removal in OnDestroy.
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_GLOBAL_CHAT_CHANNEL_CONNECTED);
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_CHAT_REFRESHED);
    EventDispatcherService<Ref<ChatMessageData>>::Subscribe(this, Constants::EVENT_ON_GLOBAL_CHAT_MESSAGE_RECEIVED);
    EventDispatcherService<bool>::Subscribe(this, Constants::EVENT_ON_CHAT_PREVIEW_TOGGLE);
    previewRoot->SetActive(PreviewOn());
    ShowQuietWhileEmpty();
}

void ChatPreviewViewPresenter::ShowQuietWhileEmpty() {
    // Looks at the message texts rather than a count, so a line with a name but an empty message
    // still counts as quiet. It must run after every change to the lines.
    const bool empty =
        std::ranges::all_of(messagesTexts, [](const Handle<Text>& text) { return text->GetText().empty(); });
    quietText->SetActive(empty);
}

void ChatPreviewViewPresenter::OnDestroy() {
    EventDispatcherService<>::Unsubscribe(this);
    EventDispatcherService<Ref<ChatMessageData>>::Unsubscribe(this);
    EventDispatcherService<bool>::Unsubscribe(this);
}

bool ChatPreviewViewPresenter::PreviewOn() {
    return databaseService->Get<bool>(Constants::DB_KEY_CHAT_PREVIEW_SETTING, true);
}

void ChatPreviewViewPresenter::Start() {
    if (!chatService->IsConnectedToGlobalChannel()) {
        // The start joins the room before the HUD first shows, so a preview without it is worth a report.
        ErrorReporting::RecordException("[Chat Preview]", "Not connected to global channel; can't fill Chat Preview.");
        // The lines stay blank for now; the event for a connected channel fills them later through
        // Receive.
        return;
    }
    Refresh("[Chat Preview] Error Getting Channel Messages");
}

void ChatPreviewViewPresenter::Refresh(const char* errorName) {
    // The continuation may run after this call has returned, and it keeps `errorName` as a bare
    // pointer, so callers must pass text that outlives the read, such as a literal.
    chatService->GetGlobalChannelMessages(/*forceGet=*/false)
        .ContinueWith(this, [this, errorName](const Task<std::vector<Ref<ChatMessageData>>>& read) {
            // Result() rethrows a failed read, so the try covers both the read and the filling;
            // either failure ends in a report and leaves the preview running.
            try {
                Fill(read.Result());
            } catch (const std::exception& error) {
                ErrorReporting::RecordException(errorName, "Exception message: " + std::string(error.what()));
            }
        });
}

void ChatPreviewViewPresenter::Fill(const std::vector<Ref<ChatMessageData>>& messages) {
    const std::size_t lines = std::min(playerNameTexts.size(), messagesTexts.size());
    const std::size_t count = std::min(lines, messages.size());
    for (std::size_t index = 0; index < count; ++index) {
        const Ref<ChatMessageData>& message = messages.at(messages.size() - count + index);
        const Ref<ChatMessageContentData> content = message ? message->chatMessageContentData : nullptr;
        playerNameTexts.at(lines - count + index)->SetText(content ? ShownPlayerName(content->playerName) : "");
        messagesTexts.at(lines - count + index)->SetText(content ? content->message : "");
    }
    ShowQuietWhileEmpty();
}

void ChatPreviewViewPresenter::Receive(const std::string& eventId) {
    if (eventId == Constants::EVENT_ON_GLOBAL_CHAT_CHANNEL_CONNECTED || eventId == Constants::EVENT_ON_CHAT_REFRESHED) {
        Refresh("Error getting channel messages");
    }
}

void ChatPreviewViewPresenter::Receive(const std::string& eventId, const bool& value) {
    if (eventId != Constants::EVENT_ON_CHAT_PREVIEW_TOGGLE) {
        return;
    }
    previewRoot->SetActive(value);
    // Messages that arrive while the setting is off are dropped, so switching on has to read the
    // channel again to catch up.
    if (value) {
        Refresh("Error getting channel messages");
    }
}

void ChatPreviewViewPresenter::Receive(const std::string& eventId, const Ref<ChatMessageData>& value) {
    if (eventId != Constants::EVENT_ON_GLOBAL_CHAT_MESSAGE_RECEIVED || !PreviewOn() || !value) {
        return;
    }
    previewRoot->SetActive(true);
    const std::size_t lines = std::min(playerNameTexts.size(), messagesTexts.size());
    // Without this return, `lines - 1` below would wrap round to a huge index.
    if (lines == 0) {
        return;
    }
    // Runs from the top down so that each line is read before it is overwritten. Lines A, B, C
    // become B, C, C, and the new message then replaces the last C.
    for (std::size_t line = 0; line + 1 < lines; ++line) {
        playerNameTexts.at(line)->SetText(playerNameTexts.at(line + 1)->GetText());
        messagesTexts.at(line)->SetText(messagesTexts.at(line + 1)->GetText());
    }
    const Ref<ChatMessageContentData> content = value->chatMessageContentData;
    playerNameTexts.at(lines - 1)->SetText(content ? ShownPlayerName(content->playerName) : "");
    messagesTexts.at(lines - 1)->SetText(content ? content->message : "");
    ShowQuietWhileEmpty();
}

}  // namespace brinehold
