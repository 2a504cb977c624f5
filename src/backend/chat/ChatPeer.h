#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "backend/Peer.h"
#include "backend/game/GameCall.h"
#include "platform/json/JsonValue.h"

namespace brinehold::backend {

class GameServer;

/// The game server's chat: rooms that anybody may join, one channel for each group, which only its members may read
/// or write, and the history of both. A message's sender is the account that wrote it. Reports of messages are kept.
class ChatPeer : public Peer {
public:
    /// Codes of the server's own notices in a group's channel.
    static constexpr int CodeJoined = 3;
    static constexpr int CodeLeft = 5;
    static constexpr int CodeKicked = 6;
    static constexpr int CodePromoted = 7;

    explicit ChatPeer(Backend& backend);

    /// Tells a group's channel that `userId` joined, left, was kicked or leads it now.
    void PostNotice(const std::string& groupId, const std::string& userId, int code);
    /// Takes `userId`'s sockets off a group's channel, once they no longer belong to the group.
    void RemoveFromGroup(const std::string& groupId, const std::string& userId);
    /// How many times messages were reported.
    int ReportCount() const;

    /// Who belongs to a group. The groups set this; until then nobody does.
    std::function<bool(const std::string& userId, const std::string& groupId)> isGroupMember;

private:
    JsonValue Join(const GameCall& call);
    JsonValue Leave(const GameCall& call);
    JsonValue Write(const GameCall& call);
    JsonValue History(const GameCall& call) const;
    JsonValue Report(const GameCall& call);

    /// The group of a group's channel, or empty for a room. Refuses a channel that does not exist.
    std::string GroupOf(const std::string& channelId) const;
    void RequireReader(const GameCall& call, const std::string& channelId) const;
    /// Gives the new message's id.
    std::string Post(const std::string& channelId, const std::string& senderId, int code, const std::string& content);

    Backend& backend;
    GameServer& server;
    std::map<SocketId, std::set<std::string>> joined;
};

}  // namespace brinehold::backend
