#include "server/socket/NkConnection.h"

#include <functional>

#include "platform/core/Format.h"
#include "platform/core/Guid.h"
#include "platform/device/Preferences.h"
#include "platform/net/game_server/GameServerClient.h"
#include "platform/net/game_server/GameServerSocket.h"
#include "server/queues/NkAsyncMessageQueue.h"
#include "server/queues/NkNakamaQueue.h"
#include "server/socket/StorageNotifications.h"

namespace brinehold {
namespace {

using enum NkStorageSession::LogLevel;

bool IsRefusedToken(const std::exception_ptr& exception) {
    if (!exception) {
        return false;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const SocketRefusedError& error) {
        return std::string_view(error.what()) == "401 Unauthorized";
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

NkConnection::NkConnection(brinehold::Handle<NkStorageSession> session) : Session(std::move(session)) {
    if (!Session || !Session->NakamaClientInstance) {
        return;
    }
    try {
        Socket = Session->NakamaClientInstance->CreateSocket();
    } catch (const std::exception& error) {
        RecordSetupFailure("Cannot instantiate Nakama socket: ", error);
        return;
    }
    try {
        Handle = Guid::NewGuid().ToString();
        Subscribe();
    } catch (const std::exception& error) {
        RecordSetupFailure("Cannot assign notification methods: ", error);
    }
}

void NkConnection::Subscribe() {
    Socket->closed.Add(this, std::bind_front(&NkConnection::ClosedCall, this));
    Socket->connected.Add(this, std::bind_front(&NkConnection::ConnectedCall, this));
    Socket->receivedChannelMessage.Add(this, std::bind_front(&NkConnection::ReceivedChannelMessageCall, this));
    Socket->receivedChannelPresence.Add(this, std::bind_front(&NkConnection::ReceivedChannelPresenceCall, this));
    Socket->receivedMatchmakerMatched.Add(this, std::bind_front(&NkConnection::ReceivedMatchmakerMatchedCall, this));
    Socket->receivedMatchState.Add(this, std::bind_front(&NkConnection::ReceivedMatchStateCall, this));
    Socket->receivedMatchPresence.Add(this, std::bind_front(&NkConnection::ReceivedMatchPresenceCall, this));
    Socket->receivedNotification.Add(this, std::bind_front(&NkConnection::ReceivedNotificationCall, this));
    Socket->receivedStatusPresence.Add(this, std::bind_front(&NkConnection::ReceivedStatusPresenceCall, this));
    Socket->receivedStreamState.Add(this, std::bind_front(&NkConnection::ReceivedStreamStateCall, this));
    Socket->receivedStreamPresence.Add(this, std::bind_front(&NkConnection::ReceivedStreamPresenceCall, this));
    Socket->receivedError.Add(this, std::bind_front(&NkConnection::ReceivedErrorCall, this));
}

void NkConnection::RecordSetupFailure(const std::string& logPrefix, const std::exception& error) {
    DLog(logPrefix + error.what(), Runtime);
    ExceptionStamp = InitStamp;
    ExceptionMessage = error.what();
}

Task<NkError> NkConnection::Connect(bool appearOnline, int timeout, CancellationToken canceller) {
    NkError result = NkError::ErrorOk;
    if (canceller.IsCancellationRequested()) {
        result = NkError::ErrorCancelRequested;
    } else if (Socket->IsConnected()) {
        Socket->UseSession(Session->NakamaSessionInstance);
    } else if (Socket->IsConnecting()) {
        result = NkError::ErrorSocketConnecting;
    } else {
        result = co_await OpenSocket(appearOnline, timeout);
        if (result.Success() && Session) {
            ++Session->SocketOpenings;
        }
    }
    if (!result.Success() && Socket->IsConnected()) {
        DLog(Format("Error {0} corrected to OK as socket is already connected", result), Debug);
        co_return NkError::ErrorOk;
    }
    co_return result;
}

Task<NkError> NkConnection::OpenSocket(bool appearOnline, int timeout) {
    try {
        co_await Socket->Connect(Session->NakamaSessionInstance, appearOnline, timeout, "en");
        co_return NkError::ErrorOk;
    } catch (const SocketError& error) {
        DLog(Format("Auth: System Socket Exception: {0}", error.what()), Info);
        co_return NkError::ErrorNakamaSocketConnect;
    } catch (const ApiResponseError& error) {
        DLog("Auth: Socket connect Nakama API exception: " + NkStorageSession::SafeApiMsg(error), Info);
        co_return NkError::ErrorNakamaRpcApiException.CausedBy(error);
    } catch (const std::exception& error) {
        DLog(Format("Auth: Socket connect non-Nakama exception: {0}", error.what()), Debug);
        ExceptionMessage = error.what();
        co_return NkError::ErrorNakamaSocketConnect;
    }
}

void NkConnection::Disconnect() {
    RetrySocketConnect = false;
    CloseSocket().IgnoreFailure();
}

Task<> NkConnection::CloseSocket() {
    const auto keepAlive = shared_from_this();
    Socket->closed.Remove(Owner(this));
    Socket->connected.Remove(Owner(this));
    co_await Socket->Close();
    // The socket may be in the middle of raising an event, and goes with this connection.
    co_await NextFrame();
}

void NkConnection::ClosedCall() {
    DLog("Auth: Socket received closed event ", Debug);
    ClosedInfo.Touch(true);
    Invalid = true;
    Deliver([this] { Closed(); }, "Overridden closed event threw: ");
    if (Session && RetrySocketConnect) {
        QueueReconnect();
    }
}

void NkConnection::QueueReconnect() {
    if (!Session->TxQueue) {
        Session->Invalidate();
        return;
    }
    // Queued, so that the session is not pulled from under a call that is using it at this moment.
    Session->TxQueue->Enqueue([session = Session] { session->Invalidate(); });
    Session->TxQueue->Reconnect(Session);
}

void NkConnection::ConnectedCall() {
    DLog("Socket received connected event ", Debug);
    ConnectedInfo.Touch(true);
    Invalid = false;
    Deliver([this] { Connected(); }, "Overridden connected event threw: ");
}

void NkConnection::ReceivedChannelMessageCall(const ChannelMessage& message) {
    DLog("Socket received channel message event from: " + message.senderId, Debug);
    ReceivedChannelMessageInfo.Touch(message);
    Deliver([this, message] { ReceivedChannelMessage(message); }, "Overridden received channel message event threw: ");
}

void NkConnection::ReceivedChannelPresenceCall(const ChannelPresenceChange& change) {
    DLog("Socket received channel presence event room: " + change.roomName, Debug);
    ReceivedChannelPresenceInfo.Touch(change);
    Deliver([this, change] { ReceivedChannelPresence(change); }, "Overridden received channel presence event threw: ");
}

void NkConnection::ReceivedMatchmakerMatchedCall(const MatchmakerMatched& matched) {
    DLog("Socket received matchmaker matched event, match id:  " + matched.matchId, Debug);
    ReceivedMatchmakerMatchedInfo.Touch(matched);
    Deliver([this, matched] { ReceivedMatchmakerMatched(matched); },
            "Overridden received matchmaker match event threw: ");
}

void NkConnection::ReceivedMatchStateCall(const MatchState& state) {
    DLog("Socket received match state event from match: " + state.matchId, Debug);
    ReceivedMatchStateInfo.Touch(state);
    Deliver([this, state] { ReceivedMatchState(state); }, "Overridden received match state event threw: ");
}

void NkConnection::ReceivedMatchPresenceCall(const MatchPresenceChange& change) {
    DLog("Socket received match presence event from match: " + change.matchId, Debug);
    ReceivedMatchPresenceInfo.Touch(change);
    Deliver([this, change] { ReceivedMatchPresence(change); }, "Overridden received match presence event threw: ");
}

void NkConnection::ReceivedStatusPresenceCall(const PresenceChange& change) {
    DLog("Socket received presence status event.", Debug);
    ReceivedStatusPresenceInfo.Touch(change);
    Deliver([this, change] { ReceivedStatusPresence(change); }, "Overridden received status presence event threw: ");
}

void NkConnection::ReceivedStreamStateCall(const StreamState& state) {
    DLog("Socket received stream state: " + state.state, Debug);
    ReceivedStreamStateInfo.Touch(state);
    Deliver([this, state] { ReceivedStreamState(state); }, "Overridden received state event threw: ");
}

void NkConnection::ReceivedStreamPresenceCall(const PresenceChange& change) {
    DLog("Socket received stream presence event. ", Debug);
    ReceivedStreamPresenceInfo.Touch(change);
    Deliver([this, change] { ReceivedStreamPresence(change); }, "Overridden received stream presence event threw: ");
}

void NkConnection::ReceivedNotificationCall(const ServerNotification& notification) {
    DLog(Format("Socket received notification event {0} from: {1}", notification.subject, notification.senderId),
         Debug);
    ReceivedNotificationInfo.Touch(notification);
    if (!Session || !Session->NotifyQueue) {
        return;
    }
    const std::string failurePrefix = "Overridden received notification event threw: ";
    const auto route = [&] {
        RouteStorageNotification(Session, notification);
        Deliver([this, notification] { ReceivedNotification(notification); }, failurePrefix);
    };
    LogFailureOf(route, failurePrefix);
}

void NkConnection::ReceivedErrorCall(std::exception_ptr exception) {
    DLog("Socket exception: " + NkStorageSession::SafeMsg(exception), Debug);
    ReceivedErrorInfo.Touch(exception);
    ExceptionStamp = ReceivedErrorInfo.LastTouch;
    ExceptionMessage = exception ? NkStorageSession::SafeMsg(exception) : "";
    if (Session && Session->TxQueue && IsRefusedToken(exception)) {
        QueueTokenRemoval(exception);
    }
    Deliver([this, exception] { ReceivedError(exception); }, "Overridden received error event threw: ");
}

void NkConnection::QueueTokenRemoval(std::exception_ptr refusal) {
    Session->TxQueue->Enqueue([self = shared_from_this(), refusal] {
        Preferences::SetString(NkStorageSession::PrefKeyName, "");
        self->Session->Invalidate();
        self->ReceivedError(refusal);
    });
}

void NkConnection::Deliver(Action<> handler, const std::string& failurePrefix) {
    if (!Session) {
        return;
    }
    if (!Session->NotifyQueue) {
        LogFailureOf(handler, failurePrefix);
        return;
    }
    Session->NotifyQueue->Enqueue([keepAlive = shared_from_this(), handler = std::move(handler)] { handler(); });
}

void NkConnection::LogFailureOf(const Action<>& work, const std::string& failurePrefix) const {
    try {
        work();
    } catch (const SocketError& error) {
        DLog(Format("System Socket Exception: {0}", error.what()), Info);
    } catch (const std::exception& error) {
        DLog(failurePrefix + error.what(), Debug);
    }
}

void NkConnection::DLog(const std::string& message, NkStorageSession::LogLevel level) const {
    if (Session) {
        Session->DLog(message, level);
    }
}

}  // namespace brinehold
