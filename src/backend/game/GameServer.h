#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "backend/Peer.h"
#include "backend/game/GameCall.h"
#include "backend/game/GameTokens.h"
#include "backend/http/Socket.h"
#include "platform/core/Ref.h"

namespace brinehold::backend {

/// The game server's front: it checks tokens, keeps the sockets and hands calls to the peers that add functions and
/// operations to it. Both kinds can be called over HTTP and over the socket.
class GameServer : public Peer {
public:
    using Handler = std::function<JsonValue(const GameCall&)>;
    using SocketCallback = Action<const std::string& /*userId*/, SocketId>;

    explicit GameServer(Backend& backend);

    /// A server function, which the game calls by name.
    void AddRpc(const std::string& name, Handler handler);
    /// The other end of one of the client's own calls, such as "groups.join".
    void AddOperation(const std::string& name, Handler handler);

    /// When these are called the socket is already listed, or already gone.
    void OnConnected(SocketCallback callback);
    void OnDisconnected(SocketCallback callback);
    std::vector<SocketId> SocketsOf(const std::string& userId) const;
    bool IsOnline(const std::string& userId) const { return !SocketsOf(userId).empty(); }

    /// Sends an event such as "matchState". During a call it is held back until the reply has been sent, and dropped if
    /// the call is refused. A socket that has closed is skipped.
    void Push(SocketId socket, const std::string& event, const JsonValue& body);
    void PushToUser(const std::string& userId, const std::string& event, const JsonValue& body);

    const GameTokens tokens;

private:
    using Registry = std::map<std::string, Handler>;

    struct OpenSocket {
        std::string userId;
        Ref<Socket> socket;
    };

    Response AnswerRequest(const Registry& registry, const Request& request);
    SocketListener Accept(const Request& request, Ref<Socket> socket);
    void AnswerFrame(SocketId socket, const std::string& text);
    JsonValue RunFrame(SocketId socket, const JsonValue& frame);
    void Disconnect(SocketId socket);
    /// Undoes the call's writes and pushes when it throws.
    JsonValue Run(const Registry& registry, const std::string& name, const GameCall& call);
    void Send(SocketId socket, std::string text) const;
    void SendHeldPushes();

    Backend& backend;
    Registry rpcs;
    Registry operations;
    std::vector<SocketCallback> connectedCallbacks;
    std::vector<SocketCallback> disconnectedCallbacks;
    std::map<SocketId, OpenSocket> sockets;
    std::int64_t lastSocketId = 0;
    bool isInCall = false;
    std::vector<std::pair<SocketId, std::string>> heldPushes;
};

}  // namespace brinehold::backend
