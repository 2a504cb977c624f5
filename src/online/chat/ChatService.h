#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "platform/async/Task.h"
#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "platform/net/game_server/GameServerRecords.h"

namespace brinehold {

class CancellationTokenService;
class DataProviderSystem;
class GameServerSocket;
class GUIService;
class NkStorageSession;
class PvpService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
struct ChatMessageData;

/// The two chat rooms on the game server's socket: the global one that every player shares, and the channel of the
/// player's fleet. Both are joined whenever the socket connects. It keeps the recent messages of each, reads a room's
/// history on demand, sends the player's texts, masks blocked senders, words the fleet's notices and reports messages.
class ChatService : public IInitializeSystem,
                    public ITearDownSystem,
                    public IEventListener<>,
                    public IEventListener<ChannelMessage> {
public:
    using Messages = std::vector<Ref<ChatMessageData>>;

    static constexpr char RPC_REPORT[] = "report";

    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const ChannelMessage& message) override;

    /// Asking while there is no socket shows the disconnect screen.
    bool IsConnectedToGlobalChannel();
    bool IsConnectedToFleetChannel();
    /// The cached messages, oldest first, unless `forceGet` or there are none yet.
    Task<Messages> GetGlobalChannelMessages(bool forceGet);
    Task<Messages> GetFleetChannelMessages(bool forceGet);
    /// Gives the new message's id, or the empty text when it could not be sent.
    Task<std::string> SendGlobalMessage(std::string text);
    Task<std::string> SendFleetMessage(std::string text);
    /// Never fails to its caller.
    Task<> ReportMessage(Ref<ChatMessageData> message);
    void LeaveGlobalChat();
    void LeaveFleetChat();
    /// Joins the channel of the fleet that the player now belongs to.
    void ReconnectFleetChat();

    Handle<NkStorageSession> GetSession(bool triggerDisconnectIfNull);
    Ref<GameServerSocket> GetSocket(bool triggerDisconnectIfNull);
    void TriggerDisconnectException(const std::string& exception, const std::string& message);
    void TriggerDisconnectException(const std::exception& exception);

    std::optional<ChatChannel> globalChannel;
    std::optional<ChatChannel> fleetChannel;
    std::optional<Messages> globalChatMessages;
    std::optional<Messages> fleetChatMessages;

private:
    void JoinBoth();
    Task<> JoinGlobalChat();
    Task<> JoinFleetChat();
    /// The handle of one room, or absent after a reported failure.
    Task<std::optional<ChatChannel>> JoinChannel(std::string target, ChannelKind kind);
    void StartJoin(Task<> join, const std::string& failureName);
    Task<Messages> GetChannelMessages(std::optional<ChatChannel> channel);
    /// A page of history, newest first, as the screens show it: oldest first, masked and worded.
    Task<Messages> WordHistory(std::vector<ChannelMessage> page);
    Task<std::string> SendMessage(std::optional<ChatChannel> channel, std::string text);
    void Leave(const std::optional<ChatChannel>& channel);
    Task<> ReceiveMessage(ChannelMessage message);
    bool IsBlocked(const ChatMessageData& message);
    void MarkLocalUser(ChatMessageData& message);

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<CancellationTokenService> cancellationTokenService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GUIService> guiService;
    Injected<PvpService> pvpService;
};

}  // namespace brinehold
