/*
 * Joins the global and fleet chat rooms, loads their history, sends and receives messages, and
 * passes on reports. Joining runs at start-up if a socket exists and again on each
 * socket-connected event, and stores a channel handle per room that history, sending and receiving
 * depend on. History and live messages share one optional list per room, which leaving the room
 * drops. Several methods are coroutines, so the handles and lists can change while one is
 * suspended. Failures in reading history or sending open the disconnect panel, while failures in
 * joining, reporting or leaving are only recorded or logged.
 */
#include "online/chat/ChatService.h"

#include <algorithm>
#include <map>
#include <utility>

#include "accounts/account/IOrvoAccountService.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "framework/services/ServiceLocator.h"
#include "online/chat/ChatMessageData.h"
#include "online/pvp/PvpService.h"
#include "platform/async/AsyncErrors.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/json/Json.h"
#include "platform/net/game_server/GameServerClient.h"
#include "platform/net/game_server/GameServerSocket.h"
#include "server/session/NkStorageSession.h"
#include "server/socket/NkConnection.h"
#include "server/storage/INkStorageService.h"
#include "server/storage/NkStorageInstance.h"
#include "server/tasks/CancellationTokenService.h"
#include "server/tasks/ServerCallSource.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/terms/General.h"

namespace brinehold {
namespace {

/// The message, or none when it cannot be read: one such message must not take the others with it.
Ref<ChatMessageData> ReadMessage(const ChannelMessage& received) {
    // Parsing throws on content it cannot read. Turning that into null lets WordHistory skip one
    // entry and keep the rest of the page, and lets ReceiveMessage end early.
    try {
        return ChatMessageData::ParseChatMessage(received);
    } catch (const std::exception& exception) {
        LogWrapper::Warning("[Chat Service] Skipped message {0}: {1}", received.messageId, exception.what());
        return nullptr;
    }
}

// Gives an empty id when no account service is registered, so callers need no check of their own.
std::string LocalAccountId() {
    const ServiceLocator& locator = ServiceLocator::Instance();
    return locator.HasService<IOrvoAccountService>() ? locator.GetService<IOrvoAccountService>()->GetGameAccountId()
                                                     : "";
}

/// The term that words a fleet's notice in the history, which takes the captain's name; empty for a player's text.
std::optional<std::string> HistoryTermOf(ChatMessageType code) {
    // The returned term is a pattern, not finished text: WordHistory fills in the name once it has
    // looked up the profiles. Codes without a term, such as Edit or Banned, are left out of the
    // history.
    switch (code) {
        case ChatMessageType::Joined:
            return ScriptLocalization::General::JoinedFleet();
        case ChatMessageType::Left:
            return ScriptLocalization::General::LeftFleet();
        case ChatMessageType::Kicked:
            return ScriptLocalization::General::KickedFromFleet();
        case ChatMessageType::Promoted:
            return ScriptLocalization::General::PromotionFleet();
        default:
            return std::nullopt;
    }
}

/// What follows the captain's name in a notice that arrives live.
std::optional<std::string> LiveNoticeOf(ChatMessageType code) {
    // Gives only the tail of the sentence. For a captain named Anne, Joined becomes "Anne joined
    // the Fleet". The codes handled must match those of HistoryTermOf, or a notice would show live
    // and vanish from the reloaded history, or the reverse.
    switch (code) {
        case ChatMessageType::Joined:
            return " joined the Fleet";
        case ChatMessageType::Left:
            return " left the Fleet";
        case ChatMessageType::Kicked:
            return " has been kicked from the Fleet";
        case ChatMessageType::Promoted:
            return " is now the Leader of the Fleet";
        default:
            return std::nullopt;
    }
}

// Creates the content record on demand, because a notice may arrive without one and its wording
// still needs a place to go.
ChatMessageContentData& ContentOf(ChatMessageData& message) {
    if (!message.chatMessageContentData) {
        message.chatMessageContentData = MakeRef<ChatMessageContentData>();
    }
    return *message.chatMessageContentData;
}

}  // namespace

// Lifecycle.

void ChatService::Initialize() {
    // Subscribing comes before the socket check below, so a socket that connects later is picked
    // up by the event, while one that is already up is used at once.
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_SOCKET_CONNECTED);
    EventDispatcherService<ChannelMessage>::Subscribe(this, Constants::EVENT_ON_CHANNEL_MESSAGE_RECEIVED);
    if (GetSocket(false)) {
        JoinBoth();
    }
}

void ChatService::TearDown() {
    LeaveGlobalChat();
    LeaveFleetChat();
    EventDispatcherService<>::Unsubscribe(this);
    EventDispatcherService<ChannelMessage>::Unsubscribe(this);
}

void ChatService::Receive(const std::string& eventId) {
    if (eventId == Constants::EVENT_ON_SOCKET_CONNECTED) {
        // A reconnect comes through here as well, so both rooms are joined anew and their handles
        // replaced.
        JoinBoth();
    }
}

void ChatService::Receive(const std::string& eventId, const ChannelMessage& message) {
    if (eventId == Constants::EVENT_ON_CHANNEL_MESSAGE_RECEIVED) {
        // Nothing awaits this task. ReceiveMessage takes its argument by value, so its copy stays
        // valid when the event's reference is gone and the coroutine is still waiting for a
        // profile.
        ReceiveMessage(message);
    }
}

// The game server.

void ChatService::TriggerDisconnectException(const std::string& exception, const std::string& message) {
    // The loading cloud is closed first, so that it does not stay up along with the disconnect
    // panel.
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD, true);
    guiService->OpenDisconnectPanelView();
    ErrorReporting::RecordException(exception, message);
}

void ChatService::TriggerDisconnectException(const std::exception& exception) {
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD, true);
    guiService->OpenDisconnectPanelView();
    ErrorReporting::RecordException(exception);
}

Handle<NkStorageSession> ChatService::GetSession(bool triggerDisconnectIfNull) {
    const Ref<INkStorageService> service = NkStorageInstance::ApiInstance();
    const Handle<NkStorageSession> session = service ? service->GetSession() : nullptr;
    if (!session && triggerDisconnectIfNull) {
        TriggerDisconnectException("[PvP] Session Null.", "Nakama session became null.");
    }
    return session;
}

Ref<GameServerSocket> ChatService::GetSocket(bool triggerDisconnectIfNull) {
    const Handle<NkStorageSession> session = GetSession(true);
    const Ref<GameServerSocket> socket =
        session && session->ConnectionInstance ? session->ConnectionInstance->Socket : nullptr;
    if (!socket && triggerDisconnectIfNull) {
        TriggerDisconnectException("[PvP] Connection or Socket Null.", "Nakama connection or socket became null.");
    }
    return socket;
}

// Needs both a live socket and a stored handle, since the handle alone outlives a lost socket or a
// call to Leave. Asking has a side effect: when the session or socket is missing, GetSocket opens
// the disconnect panel.
bool ChatService::IsConnectedToGlobalChannel() {
    return GetSocket(true) && globalChannel;
}

bool ChatService::IsConnectedToFleetChannel() {
    return GetSocket(true) && fleetChannel;
}

// Joining.

void ChatService::JoinBoth() {
    StartJoin(JoinGlobalChat(), "[Chat Service] Connect To Global Chat");
    StartJoin(JoinFleetChat(), "[Chat Service] Connect To Fleet Chat");
}

void ChatService::StartJoin(Task<> join, const std::string& failureName) {
    // No caller awaits the join, so the failure is fetched here: Result rethrows what the task
    // ended with, and without this continuation it would go unrecorded.
    join.ContinueWith(this, [failureName](const Task<>& ended) {
        try {
            ended.Result();
        } catch (const std::exception& exception) {
            ErrorReporting::RecordException(failureName, std::string("Exception caught: ") + exception.what());
        }
    });
}

Task<> ChatService::JoinGlobalChat() {
    // Only a successful join replaces the handle and announces the channel. After a failed one the
    // earlier handle, if any, stays and no event is sent.
    if (std::optional<ChatChannel> joined =
            co_await JoinChannel(dataProviderSystem->GetGameConfig()->globalChatChannelId, ChannelKind::Room)) {
        globalChannel = std::move(joined);
        EventDispatcherService<>::Dispatch(Constants::EVENT_ON_GLOBAL_CHAT_CHANNEL_CONNECTED);
    }
}

Task<> ChatService::JoinFleetChat() {
    const std::string fleetId = runtimePlayerDataService->GetRuntimePlayerData()->currentFleetId;
    // An empty id means the player is in no fleet, which is a normal state and not an error, so
    // nothing is recorded.
    if (fleetId.empty()) {
        co_return;
    }
    if (std::optional<ChatChannel> joined = co_await JoinChannel(fleetId, ChannelKind::Group)) {
        fleetChannel = std::move(joined);
        EventDispatcherService<>::Dispatch(Constants::EVENT_ON_FLEET_CHAT_CHANNEL_CONNECTED);
    }
}

// The target is taken by value because the coroutine still needs it after the wait, when the error
// text is put together. Failures are recorded here and become an empty result, so the callers only
// test for a channel.
Task<std::optional<ChatChannel>> ChatService::JoinChannel(std::string target, ChannelKind kind) {
    const Ref<GameServerSocket> socket = GetSocket(true);
    try {
        if (!socket) {
            // Thrown into the handler below, so that a missing socket is recorded in the same way
            // as a refused join.
            throw InvalidOperationError("There is no socket");
        }
        co_return co_await socket->JoinChat(target, kind, true, false);
    } catch (const std::exception& exception) {
        ErrorReporting::RecordException("[Chat Service] Join Chat Exception",
                                        "Unable to join chat channel " + target + " exception: " + exception.what());
    }
    co_return std::nullopt;
}

void ChatService::ReconnectFleetChat() {
    // Without a socket there is nothing to do now: the next socket-connected event joins the fleet
    // room anyway.
    if (GetSocket(false)) {
        StartJoin(JoinFleetChat(), "[Chat Service] Connect To Fleet Chat");
    }
}

// History.

Task<ChatService::Messages> ChatService::GetGlobalChannelMessages(bool forceGet) {
    // An engaged optional counts as loaded even if its list is empty, so an empty history is not
    // fetched again until a forced call or until the room is left.
    if (!forceGet && globalChatMessages) {
        co_return *globalChatMessages;
    }
    globalChatMessages = co_await GetChannelMessages(globalChannel);
    co_return *globalChatMessages;
}

Task<ChatService::Messages> ChatService::GetFleetChannelMessages(bool forceGet) {
    if (!forceGet && fleetChatMessages) {
        co_return *fleetChatMessages;
    }
    fleetChatMessages = co_await GetChannelMessages(fleetChannel);
    co_return *fleetChatMessages;
}

Task<ChatService::Messages> ChatService::GetChannelMessages(std::optional<ChatChannel> channel) {
    // The channel arrives as a copy, so leaving or rejoining the room during the request does not
    // change which room is read.
    const ServerCallSource call(*cancellationTokenService);
    const std::string channelId = channel ? channel->id : "";
    Messages messages;
    try {
        const Handle<NkStorageSession> session = GetSession(true);
        if (!session || !session->NakamaClientInstance) {
            throw InvalidOperationError("There is no game-server login to read the chat with");
        }
        if (!channel) {
            throw InvalidOperationError("The chat channel has not been joined");
        }
        const std::vector<ChannelMessage> page = co_await session->NakamaClientInstance->ListChannelMessages(
            session->NakamaSessionInstance, channelId, dataProviderSystem->GetGameConfig()->chatMaxAmountMessages,
            false, call.Options());
        // The call can be cancelled while the page is on its way. The result then stays empty and
        // no profiles are requested for it.
        if (!call.IsCancellationRequested()) {
            messages = co_await WordHistory(page);
        }
    } catch (const OperationCanceledError& exception) {
        // Handled apart from other errors, because a cancelled call is expected and must not bring
        // up the disconnect panel.
        LogWrapper::Log("[Chat Service] List Channel Messages for " + channelId + " operation cancelled " +
                        exception.what());
        messages.clear();
    } catch (const std::exception& exception) {
        TriggerDisconnectException(exception);
        messages.clear();
    }
    co_return messages;
}

Task<ChatService::Messages> ChatService::WordHistory(std::vector<ChannelMessage> page) {
    // Works in two passes: the first picks and words the messages while gathering the senders of
    // notices, the second puts the names in. This way a single profile request serves the whole
    // page.
    Messages messages;
    std::map<std::string, std::string> names;
    for (const ChannelMessage& received : page) {
        const Ref<ChatMessageData> message = ReadMessage(received);
        if (!message) {
            continue;
        }
        // Must run before ContentOf can add an empty record to a notice, since its empty account
        // id would equal an empty local id and mark the notice as the player's own.
        MarkLocalUser(*message);
        if (message->code == ChatMessageType::Normal) {
            if (IsBlocked(*message)) {
                ContentOf(*message).message = ScriptLocalization::General::BlockedChatMessage();
            }
        } else if (const std::optional<std::string> term = HistoryTermOf(message->code)) {
            ContentOf(*message).message = *term;
            // Keyed by sender, so a captain who joined and later left is looked up once. The name
            // starts empty and stays so if no profile comes back.
            names.emplace(message->senderId, "");
        } else {
            continue;
        }
        messages.push_back(message);
    }
    if (!names.empty()) {
        std::vector<std::string> ids;
        for (const auto& [id, name] : names) {
            ids.push_back(id);
        }
        // The callback writes into a local map by reference, which lives on because this coroutine
        // waits for the request to end.
        co_await pvpService->GetProfiles(ids,
                                         [&names](const PvpService::ProfileList& profiles) {
                                             for (const Ref<RuntimeProfileData>& profile : profiles) {
                                                 names[profile->id] = profile->playerName;
                                             }
                                         },
                                         {});
    }
    for (const Ref<ChatMessageData>& message : messages) {
        // Only notices are formatted. A player's text is not a pattern, and braces typed into it
        // must not be read as placeholders.
        if (const auto name = names.find(message->senderId);
            message->code != ChatMessageType::Normal && name != names.end()) {
            ContentOf(*message).message = Format(ContentOf(*message).message, name->second);
        }
    }
    // Live messages are appended to the same cached list, so the history has to end with its
    // newest entry for the two to join up.
    std::ranges::reverse(messages);
    co_return messages;
}

// Sending.

Task<std::string> ChatService::SendGlobalMessage(std::string text) {
    return SendMessage(globalChannel, std::move(text));
}

Task<std::string> ChatService::SendFleetMessage(std::string text) {
    return SendMessage(fleetChannel, std::move(text));
}

Task<std::string> ChatService::SendMessage(std::optional<ChatChannel> channel, std::string text) {
    // Returns the socket's reply to the write, or an empty string after any failure, which also
    // opens the disconnect panel.
    try {
        const Ref<GameServerSocket> socket = GetSocket(true);
        if (!socket || !channel) {
            throw InvalidOperationError("The chat channel cannot be written to");
        }
        // The account id travels inside the content because receivers rely on it: MarkLocalUser
        // and IsBlocked compare this id and not the server's sender id.
        const ChatMessageContentData content{
            .orvoId = LocalAccountId(),
            .playerName = runtimePlayerDataService->GetRuntimePlayerData()->playerName,
            .pirateLevel = runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel,
            .message = std::move(text),
            .langTag = GameUtils::GetLanguageCode()};
        co_return co_await socket->WriteChatMessage(channel->id, ToJson(content));
    } catch (const std::exception& exception) {
        TriggerDisconnectException(exception);
    }
    co_return "";
}

// Receiving.

Task<> ChatService::ReceiveMessage(ChannelMessage received) {
    const Ref<ChatMessageData> message = ReadMessage(received);
    if (!message) {
        co_return;
    }
    // Each room is told by its own channel, so that the fleet's chat works while the global room is not joined.
    std::optional<Messages>* list = nullptr;
    std::string eventId;
    if (globalChannel && message->channelId == globalChannel->id) {
        // Points at the optional member and not at the list inside it, because the list may be
        // reset or replaced during the profile lookup while the member stays where it is.
        list = &globalChatMessages;
        eventId = Constants::EVENT_ON_GLOBAL_CHAT_MESSAGE_RECEIVED;
    } else if (fleetChannel && message->channelId == fleetChannel->id) {
        list = &fleetChatMessages;
        eventId = Constants::EVENT_ON_FLEET_CHAT_MESSAGE_RECEIVED;
    } else {
        // A message for a room that matches neither stored handle is dropped before any profile is
        // requested.
        co_return;
    }
    MarkLocalUser(*message);
    if (message->code == ChatMessageType::Normal) {
        if (IsBlocked(*message)) {
            // The text is replaced but the message is kept, so it still enters the list and is
            // announced like the others.
            ContentOf(*message).message = "[Blocked]";
        }
    } else if (const std::optional<std::string> notice = LiveNoticeOf(message->code)) {
        // The sender's id stands in for the name when the lookup delivers no profile, so the
        // notice still says who it is about.
        std::string name = message->senderId;
        co_await pvpService->GetProfile(
            message->senderId, [&name](const Ref<RuntimeProfileData>& profile) { name = profile->playerName; }, {});
        ContentOf(*message).message = name + *notice;
    } else {
        co_return;
    }
    // The list may have been replaced or dropped while the name was looked up.
    if (!*list) {
        *list = Messages();
    }
    (*list)->push_back(message);
    const int limit = dataProviderSystem->GetGameConfig()->chatMaxAmountMessages;
    if (static_cast<int>((*list)->size()) >= limit) {
        (*list)->erase((*list)->begin());
    }
    // Sent last, so that a listener that reads the cached list finds it already updated.
    EventDispatcherService<Ref<ChatMessageData>>::Dispatch(eventId, message);
}

bool ChatService::IsBlocked(const ChatMessageData& message) {
    // The block list holds account ids, which are found only in the content, so a message without
    // content never counts as blocked.
    return message.chatMessageContentData &&
           runtimePlayerDataService->GetRuntimePlayerData()->chatBlockedUsers.contains(
               message.chatMessageContentData->orvoId);
}

void ChatService::MarkLocalUser(ChatMessageData& message) {
    message.isLocalUser = message.chatMessageContentData && message.chatMessageContentData->orvoId == LocalAccountId();
}

// Reports and leaving.

Task<> ChatService::ReportMessage(Ref<ChatMessageData> message) {
    const ServerCallSource call(*cancellationTokenService);
    // Read before the try block because the log lines in both the normal and the error path use
    // it, and the message itself may be null.
    const std::string channelId = message ? message->channelId : "";
    try {
        // Passes false so that a missing session does not open the disconnect panel; the report
        // simply fails and is recorded.
        const Handle<NkStorageSession> session = GetSession(false);
        if (!session || !message) {
            throw InvalidOperationError("There is nothing to report on");
        }
        const ChatMessageReportRequest body{
            .msgId = message->messageId,
            .msgContent = message->chatMessageContentData ? message->chatMessageContentData->message : "",
            .reporterId = "",
            .reporteeId = message->senderId};
        const NkResp response = co_await session->RpcCallEx(RPC_REPORT, ToJson(body), call.Options());
        // Cancellation is checked first and only logged, so a cancelled report is not recorded as
        // an error. ErrorUnknown is passed over without a record, as ErrorOk is.
        if (response.Error == NkError::ErrorCancelRequested || call.IsCancellationRequested()) {
            // The channel id is the server's text, so it fills the line rather than being its pattern.
            LogWrapper::Log(
                "[Chat Service] Report Player Error for chat {0}. Request cancelled. Cancellation "
                "Requested: {1}",
                channelId, call.IsCancellationRequested());
        } else if (response.Error != NkError::ErrorOk && response.Error != NkError::ErrorUnknown) {
            ErrorReporting::RecordException("[Chat Service] Report Player Error for chat " + channelId + ".",
                                            Format("Error code: {0}", response.Error.Id));
        }
    } catch (const std::exception& exception) {
        ErrorReporting::RecordException("[Chat Service] Report Player Exception for chat " + channelId + ".",
                                        std::string("Exception Message: ") + exception.what());
    }
}

void ChatService::LeaveGlobalChat() {
    // The cached list goes even when there is no socket to leave through, so the next history call
    // asks the server again.
    globalChatMessages.reset();
    Leave(globalChannel);
}

void ChatService::LeaveFleetChat() {
    fleetChatMessages.reset();
    Leave(fleetChannel);
}

// The handle stays, so the room still counts as joined until a new join replaces it or the socket goes.
void ChatService::Leave(const std::optional<ChatChannel>& channel) {
    const Ref<GameServerSocket> socket = GetSocket(false);
    if (!socket || !channel) {
        return;
    }
    socket->LeaveChat(channel->id).ContinueWith(this, [](const Task<>& ended) {
        try {
            // Rethrows a failed leave so that it can be logged; no caller waits for the outcome.
            ended.Result();
        } catch (const std::exception& exception) {
            LogWrapper::Error(std::string("Error leaving chat channel ") + exception.what());
        }
    });
}

}  // namespace brinehold
