/*
 * Carries calls, replies and pushed events over one WebSocket as JSON frames. Call numbers a
 * request, sends it and waits on an entry in pendingCalls; OnReceived takes the frames that come
 * back and passes them to OnReply, which settles the entry with the same id, or to OnEvent, which
 * raises the matching event. A session must be stored before anything is sent, since Send puts its
 * token in every frame. When the link closes, OnClosed fails whatever is still unanswered.
 */
#include "platform/net/game_server/GameServerSocket.h"

#include <utility>

#include "platform/async/Tasks.h"
#include "platform/json/Json.h"
#include "platform/net/Url.h"

namespace brinehold {
namespace {

constexpr double ReplySeconds = 20;

ApiResponseError RefusalIn(const JsonValue& error) {
    return {error.Get("message").ToString(), static_cast<GrpcCode>(error.At("code").AsInt()),
            error.At("status").AsInt64()};
}

// Record follows from the event that is passed, so the event's declaration decides how the body is
// read.
template <class Record>
void RaiseWith(const Event<const Record&>& event, const JsonValue& body) {
    event.Raise(FromJsonValue<Record>(body, "socket event"));
}

}  // namespace

GameServerSocket::GameServerSocket(std::string url) : url(std::move(url)) {
    // The link is the last member and so is destroyed first, before the map and the events that
    // these handlers use.
    link.received.Add(this, [this](const std::string& text) { OnReceived(text); });
    link.closed.Add(this, [this](const std::string& failure) { OnClosed(failure); });
}

Task<> GameServerSocket::Connect(Ref<GameServerSession> newSession, bool appearOnline, int timeoutSeconds,
                                 std::string languageTag) {
    session = std::move(newSession);
    isCloseRequested = false;
    const std::string query = Url::BuildQuery(
        {{"token", session->AuthToken()}, {"online", appearOnline ? "true" : "false"}, {"language", languageTag}});
    try {
        co_await link.Connect(url + "?" + query, static_cast<float>(timeoutSeconds));
    } catch (const SocketError&) {
        // A Close during the attempt makes its failure expected, so closed is raised without
        // receivedError.
        if (!isCloseRequested) {
            receivedError.Raise(std::current_exception());
        }
        closed.Raise();
        throw;
    }
    // OnClosed settles this source, so a new connection needs a fresh one for Close to wait on.
    closing = {};
    connected.Raise();
}

Task<> GameServerSocket::Close() {
    // Read first, because closing the link can change the answer. Without an open connection there
    // is nothing to wait for, and the task returned is already complete.
    const bool wasOpen = link.IsConnected();
    isCloseRequested = true;
    link.Close();
    return wasOpen ? closing.GetTask() : Tasks::Completed();
}

void GameServerSocket::UseSession(Ref<GameServerSession> newSession) {
    session = std::move(newSession);
}

Task<std::string> GameServerSocket::Rpc(std::string name, std::string payload) {
    const JsonValue body = JsonValue::Object({{"name", name}, {"payload", payload}});
    const JsonValue answer = co_await Call("rpc", body);
    co_return answer.Get("payload").ToString();
}

Task<> GameServerSocket::JoinMatch(std::string matchId) {
    const JsonValue body = JsonValue::Object({{"matchId", matchId}});
    co_await Call("match.join", body);
}

void GameServerSocket::SendMatchState(const std::string& matchId, int opCode, const std::string& state) {
    // The null id marks a frame that has no entry in pendingCalls; OnReceived reports a refusal
    // that comes back with a null id.
    Send("match.send", ToJsonValue(MatchState{matchId, opCode, state}), nullptr);
}

Task<ChatChannel> GameServerSocket::JoinChat(std::string target, ChannelKind kind, bool persistence, bool hidden) {
    const JsonValue body = JsonValue::Object(
        {{"target", target}, {"kind", static_cast<int>(kind)}, {"persistence", persistence}, {"hidden", hidden}});
    co_return FromJsonValue<ChatChannel>(co_await Call("chat.join", body));
}

Task<> GameServerSocket::LeaveChat(std::string channelId) {
    const JsonValue body = JsonValue::Object({{"channelId", channelId}});
    co_await Call("chat.leave", body);
}

Task<std::string> GameServerSocket::WriteChatMessage(std::string channelId, std::string content) {
    const JsonValue body = JsonValue::Object({{"channelId", channelId}, {"content", content}});
    const JsonValue answer = co_await Call("chat.write", body);
    co_return answer.At("messageId").AsString();
}

Task<JsonValue> GameServerSocket::Call(std::string operation, JsonValue body) {
    const std::int64_t id = ++lastCallId;
    // Sent before the entry is made, so that when Send throws on a closed socket nothing is left
    // in pendingCalls.
    Send(operation, std::move(body), id);
    // The task is taken now because OnReply and OnClosed remove the entry before they settle it.
    const Task<JsonValue> reply = pendingCalls[id].GetTask();
    try {
        co_await Tasks::EndsWithin(reply, ReplySeconds);
    } catch (const TimeoutError&) {
        // A reply that comes after this finds no entry, and OnReply drops it.
        pendingCalls.erase(id);
        throw;
    }
    co_return reply.Result();
}

void GameServerSocket::Send(const std::string& operation, JsonValue body, JsonValue id) {
    if (!IsConnected()) {
        throw SocketError("The socket is not connected");
    }
    const JsonValue frame = JsonValue::Object(
        {{"id", std::move(id)}, {"token", session->AuthToken()}, {"operation", operation}, {"body", std::move(body)}});
    link.Send(frame.Dump());
}

void GameServerSocket::OnReceived(const std::string& text) {
    try {
        const JsonValue frame = JsonValue::Parse(text, "socket frame");
        if (frame.Contains("event")) {
            OnEvent(frame.At("event").AsString(), frame.At("body"));
        } else if (frame.At("id").IsNull()) {
            receivedError.Raise(std::make_exception_ptr(RefusalIn(frame.At("error"))));
        } else {
            OnReply(frame);
        }
    } catch (const JsonError&) {
        // Covers an unreadable frame as well as an event body that does not fit its record; the
        // link is not closed for it.
        receivedError.Raise(std::current_exception());
    }
}

void GameServerSocket::OnReply(const JsonValue& frame) {
    // Built before the entry is taken out: if the error cannot be read, the call stays pending and
    // ends by timeout or closure.
    const std::exception_ptr refusal =
        frame.Contains("error") ? std::make_exception_ptr(RefusalIn(frame.At("error"))) : nullptr;
    const auto call = pendingCalls.extract(frame.At("id").AsInt64());
    if (call.empty()) {
        return;
    }
    if (refusal) {
        call.mapped().SetException(refusal);
    } else {
        call.mapped().SetResult(frame.Get("body"));
    }
}

// A name that is not listed here is ignored without an error.
void GameServerSocket::OnEvent(const std::string& name, const JsonValue& body) {
    if (name == "channelMessage") {
        RaiseWith(receivedChannelMessage, body);
    } else if (name == "channelPresence") {
        RaiseWith(receivedChannelPresence, body);
    } else if (name == "matchmakerMatched") {
        RaiseWith(receivedMatchmakerMatched, body);
    } else if (name == "matchState") {
        RaiseWith(receivedMatchState, body);
    } else if (name == "matchPresence") {
        RaiseWith(receivedMatchPresence, body);
    } else if (name == "notification") {
        RaiseWith(receivedNotification, body);
    } else if (name == "statusPresence") {
        RaiseWith(receivedStatusPresence, body);
    } else if (name == "streamPresence") {
        RaiseWith(receivedStreamPresence, body);
    } else if (name == "streamState") {
        RaiseWith(receivedStreamState, body);
    }
}

void GameServerSocket::OnClosed(const std::string& failure) {
    // Whoever waits for one of these may let go of the socket, so they are settled last, and from copies.
    const auto unanswered = std::exchange(pendingCalls, {});
    const TaskCompletionSource<> closedNow = closing;
    // An empty failure is an ordinary close and raises only closed.
    if (!failure.empty()) {
        receivedError.Raise(std::make_exception_ptr(SocketError(failure)));
    }
    closed.Raise();
    for (const auto& [id, call] : unanswered) {
        call.SetException(SocketError("The socket closed before the server had replied"));
    }
    closedNow.SetResult();
}

}  // namespace brinehold
