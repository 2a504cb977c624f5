/*
 * Answers game calls that arrive as HTTP posts or as frames on an open socket. Either way a token
 * gives the user id, and Run looks the name up in one of two registries and calls the handler
 * inside a database transaction. Pushes made by a handler wait in heldPushes until Run has
 * committed, so whoever calls Run must call SendHeldPushes once it succeeds. The socket table ties
 * each id to its user and is updated before the connect and disconnect callbacks run.
 */
#include "backend/game/GameServer.h"

#include <string_view>

#include "backend/Backend.h"
#include "platform/core/Strings.h"

namespace brinehold::backend {
namespace {

const PeerRegistration<GameServer> Registration;

// Without the exact prefix the result is empty, which Verify refuses like other unsigned text, so
// callers need no check of their own.
std::string BearerToken(const Request& request) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string header = request.Header("Authorization");
    return header.starts_with(Scheme) ? header.substr(Scheme.size()) : "";
}

JsonValue ParseBody(const std::string& text) {
    // A blank body counts as an empty object, so a function without arguments can be called with
    // no body at all.
    std::optional<JsonValue> body = Strings::IsBlank(text) ? JsonValue::Object() : JsonValue::TryParse(text);
    if (!body) {
        throw GameRefusal(GrpcCode::InvalidArgument, "The body is not JSON");
    }
    return std::move(*body);
}

void Register(std::map<std::string, GameServer::Handler>& registry, const std::string& name,
              GameServer::Handler handler) {
    // emplace leaves an existing entry alone and reports false, so a second handler under the same
    // name throws instead of replacing the first. The same name may still stand once in each
    // registry.
    if (!registry.emplace(name, std::move(handler)).second) {
        throw InvalidOperationError("The game server already has " + name);
    }
}

}  // namespace

GameServer::GameServer(Backend& backend) : tokens(backend), backend(backend) {
    Router& router = backend.router;
    router.Add("POST", "/game/rpc/{name}", [this](const Request& request) { return AnswerRequest(rpcs, request); });
    router.Add("POST", "/game/call/{name}",
               [this](const Request& request) { return AnswerRequest(operations, request); });
    router.AddSocket("/game/socket", std::bind_front(&GameServer::Accept, this));
}

void GameServer::AddRpc(const std::string& name, Handler handler) {
    Register(rpcs, name, std::move(handler));
}

void GameServer::AddOperation(const std::string& name, Handler handler) {
    Register(operations, name, std::move(handler));
}

void GameServer::OnConnected(SocketCallback callback) {
    connectedCallbacks.push_back(std::move(callback));
}

void GameServer::OnDisconnected(SocketCallback callback) {
    disconnectedCallbacks.push_back(std::move(callback));
}

std::vector<SocketId> GameServer::SocketsOf(const std::string& userId) const {
    std::vector<SocketId> ids;
    for (const auto& [id, open] : sockets) {
        if (open.userId == userId) {
            ids.push_back(id);
        }
    }
    return ids;
}

void GameServer::Push(SocketId socket, const std::string& event, const JsonValue& body) {
    heldPushes.emplace_back(socket, JsonValue::Object({{"event", event}, {"body", body}}).Dump());
    if (!isInCall) {
        SendHeldPushes();
    }
}

void GameServer::PushToUser(const std::string& userId, const std::string& event, const JsonValue& body) {
    for (const SocketId socket : SocketsOf(userId)) {
        Push(socket, event, body);
    }
}

Response GameServer::AnswerRequest(const Registry& registry, const Request& request) {
    // The initialisers run in order, so a bad token is refused before the body is parsed.
    const GameCall call{.userId = tokens.Verify(GameTokens::Kind::Access, BearerToken(request)),
                        .body = ParseBody(request.body)};
    const JsonValue answer = Run(registry, request.Parameter("name"), call);
    SendHeldPushes();
    return Response::Json(answer.Dump());
}

SocketListener GameServer::Accept(const Request& request, Ref<Socket> socket) {
    const std::string userId = tokens.Verify(GameTokens::Kind::Access, request.Parameter("token"));
    const auto id = static_cast<SocketId>(++lastSocketId);
    sockets[id] = {userId, std::move(socket)};
    for (const SocketCallback& callback : connectedCallbacks) {
        callback(userId, id);
    }
    return {.received = [this, id](const std::string& text) { AnswerFrame(id, text); },
            .closed = [this, id] { Disconnect(id); }};
}

void GameServer::AnswerFrame(SocketId socket, const std::string& text) {
    const JsonValue frame = JsonValue::Parse(text);
    const JsonValue& id = frame.Get("id");
    try {
        const JsonValue answer = RunFrame(socket, frame);
        // A frame without an id gets no reply when it succeeds, though its pushes still go out. A
        // refusal is reported either way, then with a null id.
        if (!id.IsNull()) {
            Send(socket, JsonValue::Object({{"id", id}, {"body", answer}}).Dump());
        }
        SendHeldPushes();
    } catch (const GameRefusal& refusal) {
        Send(socket, JsonValue::Object({{"id", id}, {"error", refusal.error}}).Dump());
    }
}

JsonValue GameServer::RunFrame(SocketId socket, const JsonValue& frame) {
    // The token is checked for every frame, not just on connecting, so a socket left open past its
    // token's end needs a newer one of the same user to make calls.
    const std::string userId = tokens.Verify(GameTokens::Kind::Access, frame.Get("token").ToString());
    if (userId != sockets.at(socket).userId) {
        throw GameRefusal(GrpcCode::Unauthenticated, "The socket belongs to another account");
    }
    const std::string operation = frame.Get("operation").ToString();
    const JsonValue& body = frame.Get("body");
    if (operation != "rpc") {
        return Run(operations, operation, {userId, socket, body});
    }
    // An rpc carries JSON as text inside JSON both ways: the payload is parsed here, and the
    // answer is dumped back into a payload string.
    const GameCall call{userId, socket, ParseBody(body.Get("payload").ToString())};
    return JsonValue::Object({{"payload", Run(rpcs, body.Get("name").ToString(), call).Dump()}});
}

void GameServer::Disconnect(SocketId socket) {
    // Copied because erase destroys the entry, and the callbacks need the user id afterwards.
    const std::string userId = sockets.at(socket).userId;
    sockets.erase(socket);
    for (const SocketCallback& callback : disconnectedCallbacks) {
        callback(userId, socket);
    }
}

JsonValue GameServer::Run(const Registry& registry, const std::string& name, const GameCall& call) {
    const auto handler = registry.find(name);
    if (handler == registry.end()) {
        throw GameRefusal(GrpcCode::NotFound, "There is no such function");
    }
    // If the flag stayed set, later pushes made outside a call would wait for the next flush. If
    // the list stayed filled, the failed call's events would go out with the next successful one.
    const auto abandon = [this] {
        isInCall = false;
        heldPushes.clear();
    };
    try {
        isInCall = true;
        Sqlite::Transaction transaction(backend.database);
        JsonValue answer = handler->second(call);
        transaction.Commit();
        isInCall = false;
        return answer;
    } catch (const JsonError& error) {
        abandon();
        throw GameRefusal(GrpcCode::InvalidArgument, error.what());
    } catch (...) {
        abandon();
        throw;
    }
}

void GameServer::Send(SocketId socket, std::string text) const {
    if (const auto open = sockets.find(socket); open != sockets.end()) {
        open->second.socket->Send(std::move(text));
    }
}

void GameServer::SendHeldPushes() {
    // The list is emptied before sending, so a push added meanwhile goes into a new list and not
    // the one being walked.
    for (auto& [socket, text] : std::exchange(heldPushes, {})) {
        Send(socket, std::move(text));
    }
}

}  // namespace brinehold::backend
