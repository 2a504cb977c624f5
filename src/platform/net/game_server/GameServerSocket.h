#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonValue.h"
#include "platform/net/WebSocket.h"
#include "platform/net/game_server/ApiResponseError.h"
#include "platform/net/game_server/GameServerRecords.h"
#include "platform/net/game_server/GameServerSession.h"

namespace brinehold {

/// The real-time connection to the game server. It is used, and raises its events, on the main thread.
///
/// A call fails with `ApiResponseError` when it is refused, `SocketError` when the socket is not open or closes first,
/// and `TimeoutError` when no reply comes.
class GameServerSocket : public LifetimeOwner {
public:
    explicit GameServerSocket(std::string url);

    /// An attempt that fails raises `receivedError` and `closed` before its task fails.
    Task<> Connect(Ref<GameServerSession> session, bool appearOnline, int timeoutSeconds, std::string languageTag);
    /// Ends when everything sent so far has gone out.
    Task<> Close();
    bool IsConnected() const { return link.IsConnected(); }
    bool IsConnecting() const { return link.IsConnecting(); }

    /// Every call carries a token, so a socket that outlasts its session needs the next one.
    void UseSession(Ref<GameServerSession> newSession);

    Task<std::string> Rpc(std::string name, std::string payload);

    Task<> JoinMatch(std::string matchId);
    /// Goes to all participants and has no reply; a refusal arrives as `receivedError`. Throws `SocketError` when the
    /// socket is not open.
    void SendMatchState(const std::string& matchId, int opCode, const std::string& state);

    /// The target is a room's name or a group's id.
    Task<ChatChannel> JoinChat(std::string target, ChannelKind kind, bool persistence, bool hidden);
    Task<> LeaveChat(std::string channelId);
    /// Gives the id of the new message.
    Task<std::string> WriteChatMessage(std::string channelId, std::string content);

    Event<> closed;
    Event<> connected;
    Event<const ChannelMessage&> receivedChannelMessage;
    Event<const ChannelPresenceChange&> receivedChannelPresence;
    Event<std::exception_ptr> receivedError;
    Event<const MatchmakerMatched&> receivedMatchmakerMatched;
    Event<const MatchState&> receivedMatchState;
    Event<const MatchPresenceChange&> receivedMatchPresence;
    Event<const ServerNotification&> receivedNotification;
    Event<const PresenceChange&> receivedStatusPresence;
    Event<const PresenceChange&> receivedStreamPresence;
    Event<const StreamState&> receivedStreamState;

private:
    Task<JsonValue> Call(std::string operation, JsonValue body);
    void Send(const std::string& operation, JsonValue body, JsonValue id);
    void OnReceived(const std::string& text);
    void OnReply(const JsonValue& frame);
    void OnEvent(const std::string& name, const JsonValue& body);
    void OnClosed(const std::string& failure);

    std::string url;
    Ref<GameServerSession> session;
    std::map<std::int64_t, TaskCompletionSource<JsonValue>> pendingCalls;
    std::int64_t lastCallId = 0;
    bool isCloseRequested = false;
    TaskCompletionSource<> closing;
    WebSocket link;
};

}  // namespace brinehold
