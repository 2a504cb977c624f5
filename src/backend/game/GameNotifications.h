#pragma once

#include <string>

#include "backend/Peer.h"
#include "backend/game/GameCall.h"
#include "platform/net/game_server/GameServerRecords.h"

namespace brinehold::backend {

class GameServer;

/// What the game server tells players. Callers give the subject, the code, the content and perhaps a sender.
class GameNotifications : public Peer {
public:
    explicit GameNotifications(Backend& backend);

    /// Pushes it to the user's open sockets, and keeps it for "notifications.list".
    void Send(const std::string& userId, ServerNotification notification);
    /// Pushes it to one socket without keeping it.
    void SendLive(SocketId socket, ServerNotification notification);

private:
    void Stamp(ServerNotification& notification) const;
    JsonValue List(const GameCall& call) const;

    Backend& backend;
    GameServer& server;
};

}  // namespace brinehold::backend
