#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "platform/net/game_server/GameServerRecords.h"
#include "server/session/NkStorageSession.h"

namespace brinehold {

class GameServerSocket;

/// The latest socket event of one kind, kept for diagnosis.
template <class T>
struct NkSocketInfo {
    void Touch(T payload) {
        Data = std::move(payload);
        LastTouch = Time::UtcNow().Ticks();
        ++TouchCount;
    }

    T Data{};
    std::int64_t LastTouch = Time::UtcNow().Ticks();
    std::int64_t TouchCount = 0;
};

/// A session's socket. Each event arrives in a `...Call`, which records it and passes it through the message queue to
/// the handler that subclasses override. A closed socket is reconnected, and a refused token is forgotten.
///
/// Make it with `MakeRef`: queued events keep it alive after its session has let go.
class NkConnection : public LifetimeOwner, public std::enable_shared_from_this<NkConnection> {
public:
    /// Has no socket unless the session has a client.
    explicit NkConnection(brinehold::Handle<NkStorageSession> session);

    /// The task fails only when there is no socket.
    Task<NkError> Connect(bool appearOnline, int timeout, CancellationToken canceller = {});
    /// Closes the socket without a reconnect.
    void Disconnect();

    virtual void ClosedCall();
    virtual void ConnectedCall();
    virtual void ReceivedChannelMessageCall(const ChannelMessage& message);
    virtual void ReceivedChannelPresenceCall(const ChannelPresenceChange& change);
    virtual void ReceivedMatchmakerMatchedCall(const MatchmakerMatched& matched);
    virtual void ReceivedMatchStateCall(const MatchState& state);
    virtual void ReceivedMatchPresenceCall(const MatchPresenceChange& change);
    virtual void ReceivedNotificationCall(const ServerNotification& notification);
    virtual void ReceivedStatusPresenceCall(const PresenceChange& change);
    virtual void ReceivedStreamStateCall(const StreamState& state);
    virtual void ReceivedStreamPresenceCall(const PresenceChange& change);
    virtual void ReceivedErrorCall(std::exception_ptr exception);

    brinehold::Handle<NkStorageSession> Session;
    Ref<GameServerSocket> Socket;
    /// Tells one connection from another.
    std::string Handle;
    bool Invalid = true;
    bool RetrySocketConnect = true;
    std::int64_t InitStamp = Time::UtcNow().Ticks();
    std::int64_t ExceptionStamp = 0;
    std::string ExceptionMessage;
    NkSocketInfo<bool> ClosedInfo;
    NkSocketInfo<bool> ConnectedInfo;
    NkSocketInfo<ChannelMessage> ReceivedChannelMessageInfo;
    NkSocketInfo<ChannelPresenceChange> ReceivedChannelPresenceInfo;
    NkSocketInfo<MatchmakerMatched> ReceivedMatchmakerMatchedInfo;
    NkSocketInfo<MatchState> ReceivedMatchStateInfo;
    NkSocketInfo<MatchPresenceChange> ReceivedMatchPresenceInfo;
    NkSocketInfo<ServerNotification> ReceivedNotificationInfo;
    NkSocketInfo<PresenceChange> ReceivedStatusPresenceInfo;
    NkSocketInfo<StreamState> ReceivedStreamStateInfo;
    NkSocketInfo<PresenceChange> ReceivedStreamPresenceInfo;
    NkSocketInfo<std::exception_ptr> ReceivedErrorInfo;

protected:
    virtual void Closed() {}
    virtual void Connected() {}
    virtual void ReceivedChannelMessage(const ChannelMessage&) {}
    virtual void ReceivedChannelPresence(const ChannelPresenceChange&) {}
    virtual void ReceivedMatchmakerMatched(const MatchmakerMatched&) {}
    virtual void ReceivedMatchState(const MatchState&) {}
    virtual void ReceivedMatchPresence(const MatchPresenceChange&) {}
    virtual void ReceivedNotification(const ServerNotification&) {}
    virtual void ReceivedStatusPresence(const PresenceChange&) {}
    virtual void ReceivedStreamState(const StreamState&) {}
    virtual void ReceivedStreamPresence(const PresenceChange&) {}
    virtual void ReceivedError(std::exception_ptr) {}

    void DLog(const std::string& message, NkStorageSession::LogLevel level) const;

private:
    void Subscribe();
    void RecordSetupFailure(const std::string& logPrefix, const std::exception& error);
    Task<NkError> OpenSocket(bool appearOnline, int timeout);
    Task<> CloseSocket();
    void QueueReconnect();
    void QueueTokenRemoval(std::exception_ptr refusal);
    void Deliver(Action<> handler, const std::string& failurePrefix);
    void LogFailureOf(const Action<>& work, const std::string& failurePrefix) const;
};

}  // namespace brinehold
