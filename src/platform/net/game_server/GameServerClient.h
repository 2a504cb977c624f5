#pragma once

#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/net/HttpMessages.h"
#include "platform/net/game_server/ApiResponseError.h"
#include "platform/net/game_server/GameServerRecords.h"
#include "platform/net/game_server/GameServerSession.h"
#include "platform/net/game_server/ServerCallOptions.h"

namespace brinehold {

class GameServerSocket;
class JsonValue;

/// The ways in which a player can be known to the game server.
enum class IdentityKind { Custom, Device, Social };

/// The HTTP calls of the game server. A session that nears its end is refreshed before it is used.
///
/// A call fails with `ApiResponseError` when it is refused, `SocketError` when the server cannot be reached,
/// `JsonError` when the answer is unreadable, and `OperationCanceledError` when it is canceled or times out.
class GameServerClient : public LifetimeOwner {
public:
    using Session = Ref<GameServerSession>;

    /// The scheme is "http" or "https".
    GameServerClient(std::string scheme, std::string host, int port, std::string serverKey);

    Ref<GameServerSocket> CreateSocket() const;

    /// Makes an account for an identity that has none.
    Task<Session> Authenticate(IdentityKind kind, std::string id, ServerCallOptions options = {});
    Task<> Link(Session session, IdentityKind kind, std::string id, ServerCallOptions options = {});
    Task<> Unlink(Session session, IdentityKind kind, std::string id, ServerCallOptions options = {});

    /// Calls a server function by name and gives its answer's text.
    Task<std::string> Rpc(Session session, std::string name, std::string payload, ServerCallOptions options = {});

    Task<ServerNotificationList> ListNotifications(Session session, int limit, std::string cacheableCursor,
                                                   ServerCallOptions options = {});
    Task<LeaderboardRecordList> ListLeaderboardRecords(Session session, std::string leaderboardId,
                                                       std::vector<std::string> ownerIds, int limit,
                                                       ServerCallOptions options = {});

    /// "%" in the pattern stands for any text.
    Task<std::vector<ServerGroup>> ListGroups(Session session, std::string namePattern, int limit,
                                              ServerCallOptions options = {});
    Task<> JoinGroup(Session session, std::string groupId, ServerCallOptions options = {});
    Task<> UpdateGroup(Session session, ServerGroupUpdate update, ServerCallOptions options = {});
    Task<> KickGroupUsers(Session session, std::string groupId, std::vector<std::string> userIds,
                          ServerCallOptions options = {});

    /// One page of a channel's history: the oldest messages first when `forward`, and otherwise the newest.
    Task<std::vector<ChannelMessage>> ListChannelMessages(Session session, std::string channelId, int limit,
                                                          bool forward, ServerCallOptions options = {});

    RetryConfiguration globalRetryConfiguration;

private:
    Task<Session> ObtainSession(std::string path, JsonValue body, ServerCallOptions options);
    Task<JsonValue> Call(Session session, std::string operation, JsonValue body, ServerCallOptions options);
    Task<std::string> PostAs(Session session, std::string path, std::string body, ServerCallOptions options);
    Task<std::string> Post(std::string path, HttpHeaders headers, std::string body, ServerCallOptions options);

    std::string scheme;
    std::string authority;
    std::string serverKey;
};

}  // namespace brinehold
