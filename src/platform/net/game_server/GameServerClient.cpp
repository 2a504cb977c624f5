/*
 * Turns calls on the game server into JSON posts and their answers into typed results. The list,
 * group and identity methods build a body and go through `Call`, which parses the answer; `Rpc`
 * skips that and hands over raw text. Both ways lead to `PostAs`, which renews a session that is
 * due and adds its token, and then to `Post`, which sends and retries. `Authenticate` and the
 * renewal use `ObtainSession`, which goes to `Post` directly with the server key. The tasks use
 * the client's members as they run, so the client has to outlive them.
 */
#include "platform/net/game_server/GameServerClient.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/async/Tasks.h"
#include "platform/device/Encoding.h"
#include "platform/json/Json.h"
#include "platform/net/Http.h"
#include "platform/net/game_server/GameServerSocket.h"

namespace brinehold {
namespace {

constexpr float TimeoutSeconds = 20;
constexpr int StatusUnavailable = 503;

JsonValue Identity(IdentityKind kind, const std::string& id) {
    const char* const name = kind == IdentityKind::Custom   ? "custom"
                             : kind == IdentityKind::Device ? "device"
                                                            : "social";
    return JsonValue::Object({{"kind", name}, {"id", id}});
}

/// An error status may also come from a proxy, with a body of any kind.
ApiResponseError RefusalIn(const HttpResponse& response) {
    const JsonValue body = JsonValue::TryParse(response.body).value_or(JsonValue());
    // A refusal by the game server itself has an integer code. Without one, as with a proxy's HTML
    // page, the transport's error text and `Unknown` stand in, and the HTTP status is kept.
    if (!body.Get("code").IsInteger()) {
        return {response.error, GrpcCode::Unknown, response.status};
    }
    // A number that the enum does not name is kept as it is, so a switch on it needs a default.
    return {body.Get("message").ToString(), static_cast<GrpcCode>(body.At("code").AsInt()), response.status};
}

std::string BodyOf(const HttpResponse& response) {
    if (response.outcome == HttpOutcome::ErrorStatus) {
        throw RefusalIn(response);
    }
    if (response.outcome == HttpOutcome::TimedOut) {
        throw OperationCanceledError("The game server did not answer in time");
    }
    if (response.outcome == HttpOutcome::ConnectionFailed) {
        throw SocketError(response.error);
    }
    return response.body;
}

}  // namespace

GameServerClient::GameServerClient(std::string scheme, std::string host, int port, std::string serverKey)
    : scheme(std::move(scheme)), authority(fmt::format("{}:{}", host, port)), serverKey(std::move(serverKey)) {}

Ref<GameServerSocket> GameServerClient::CreateSocket() const {
    // Follows the client's scheme: https leads to wss, and anything else to ws.
    return MakeRef<GameServerSocket>(fmt::format("{}://{}/game/socket", scheme == "https" ? "wss" : "ws", authority));
}

Task<GameServerClient::Session> GameServerClient::Authenticate(IdentityKind kind, std::string id,
                                                               ServerCallOptions options) {
    // There is no session yet, so this does not go through `PostAs`, which needs one.
    return ObtainSession("login", Identity(kind, id), std::move(options));
}

Task<> GameServerClient::Link(Session session, IdentityKind kind, std::string id, ServerCallOptions options) {
    // The answer is dropped, yet it still has to parse as JSON, and a refusal still throws.
    co_await Call(session, "identity.link", Identity(kind, id), options);
}

Task<> GameServerClient::Unlink(Session session, IdentityKind kind, std::string id, ServerCallOptions options) {
    co_await Call(session, "identity.unlink", Identity(kind, id), options);
}

Task<std::string> GameServerClient::Rpc(Session session, std::string name, std::string payload,
                                        ServerCallOptions options) {
    // The name becomes part of the address and is escaped for it. Payload and answer pass through
    // as they are, so the caller does its own parsing.
    return PostAs(std::move(session), "rpc/" + Encoding::PercentEncode(name), std::move(payload), std::move(options));
}

Task<ServerNotificationList> GameServerClient::ListNotifications(Session session, int limit,
                                                                 std::string cacheableCursor,
                                                                 ServerCallOptions options) {
    const JsonValue body = JsonValue::Object({{"limit", limit}, {"cursor", cacheableCursor}});
    co_return FromJsonValue<ServerNotificationList>(co_await Call(session, "notifications.list", body, options));
}

Task<LeaderboardRecordList> GameServerClient::ListLeaderboardRecords(Session session, std::string leaderboardId,
                                                                     std::vector<std::string> ownerIds, int limit,
                                                                     ServerCallOptions options) {
    const JsonValue body =
        JsonValue::Object({{"leaderboardId", leaderboardId}, {"ownerIds", ToJsonValue(ownerIds)}, {"limit", limit}});
    co_return FromJsonValue<LeaderboardRecordList>(co_await Call(session, "leaderboard.list", body, options));
}

Task<std::vector<ServerGroup>> GameServerClient::ListGroups(Session session, std::string namePattern, int limit,
                                                            ServerCallOptions options) {
    const JsonValue body = JsonValue::Object({{"name", namePattern}, {"limit", limit}});
    const JsonValue answer = co_await Call(session, "groups.list", body, options);
    co_return FromJsonValue<std::vector<ServerGroup>>(answer.At("groups"));
}

Task<> GameServerClient::JoinGroup(Session session, std::string groupId, ServerCallOptions options) {
    const JsonValue body = JsonValue::Object({{"groupId", groupId}});
    co_await Call(session, "groups.join", body, options);
}

Task<> GameServerClient::UpdateGroup(Session session, ServerGroupUpdate update, ServerCallOptions options) {
    const JsonValue body = ToJsonValue(update);
    co_await Call(session, "groups.update", body, options);
}

Task<> GameServerClient::KickGroupUsers(Session session, std::string groupId, std::vector<std::string> userIds,
                                        ServerCallOptions options) {
    const JsonValue body = JsonValue::Object({{"groupId", groupId}, {"userIds", ToJsonValue(userIds)}});
    co_await Call(session, "groups.kick", body, options);
}

Task<std::vector<ChannelMessage>> GameServerClient::ListChannelMessages(Session session, std::string channelId,
                                                                        int limit, bool forward,
                                                                        ServerCallOptions options) {
    const JsonValue body = JsonValue::Object({{"channelId", channelId}, {"limit", limit}, {"forward", forward}});
    const JsonValue answer = co_await Call(session, "chat.history", body, options);
    co_return FromJsonValue<std::vector<ChannelMessage>>(answer.At("messages"));
}

Task<GameServerClient::Session> GameServerClient::ObtainSession(std::string path, JsonValue body,
                                                                ServerCallOptions options) {
    const HttpHeaders headers{{"X-Server-Key", serverKey}};
    const JsonValue answer = JsonValue::Parse(co_await Post(path, headers, body.Dump(), options), path);
    const Session session =
        GameServerSession::Restore(answer.At("token").AsString(), answer.At("refreshToken").AsString());
    // Stopped here because `PostAs` reads through the result without a check of its own.
    if (!session) {
        throw JsonError("The game server sent a token that cannot be read");
    }
    co_return session;
}

Task<JsonValue> GameServerClient::Call(Session session, std::string operation, JsonValue body,
                                       ServerCallOptions options) {
    // An error status never reaches the parser, since `BodyOf` throws first.
    co_return JsonValue::Parse(co_await PostAs(session, "call/" + operation, body.Dump(), options), operation);
}

Task<std::string> GameServerClient::PostAs(Session session, std::string path, std::string body,
                                           ServerCallOptions options) {
    // Renewing comes before the request, so the header below carries the new token. It goes by
    // `ObtainSession` to `Post`, not back through here, so it cannot recurse. When it fails, the
    // exception ends the call and the request itself is not sent.
    if (session->IsDueForRefresh()) {
        const JsonValue request = JsonValue::Object({{"refreshToken", session->RefreshToken()}});
        // The new tokens are then written into the session object itself, so other holders of it
        // see them as well.
        const Session refreshed = co_await ObtainSession("refresh", request, options);
        *session = *refreshed;
    }
    const HttpHeaders headers{{"Authorization", "Bearer " + session->AuthToken()}};
    co_return co_await Post(path, headers, std::move(body), options);
}

Task<std::string> GameServerClient::Post(std::string path, HttpHeaders headers, std::string body,
                                         ServerCallOptions options) {
    headers.emplace_back("Content-Type", "application/json");
    // Built once and sent unchanged on each attempt. The time limit applies to one attempt, not to
    // the whole call with its waits.
    const HttpRequest request{.method = "POST",
                              .url = fmt::format("{}://{}/game/{}", scheme, authority, path),
                              .headers = std::move(headers),
                              .body = std::move(body),
                              .timeoutSeconds = TimeoutSeconds};
    // The call's own setting wins over the global one, and the copy keeps it steady while the loop
    // runs.
    const RetryConfiguration retry = options.autoRetry.value_or(globalRetryConfiguration);
    // Counts the retries made so far, so a `maxRetries` of 3 allows four requests, and 0 allows
    // one.
    for (int retries = 0;; ++retries) {
        options.canceller.ThrowIfCancellationRequested();
        const HttpResponse response = co_await Http::Send(request, options.canceller);
        // After any other failure the server may have done the work, which must not be done twice.
        if (response.status != StatusUnavailable || retries >= retry.maxRetries) {
            // A 503 gets here too once the retries are used up, and `BodyOf` judges it like any
            // other answer.
            co_return BodyOf(response);
        }
        Invoke(retry.listener);
        // The wait doubles each time: a base of 500 ms gives 0.5, 1 and 2 seconds.
        co_await Tasks::Delay(std::ldexp(retry.baseDelayMilliseconds / 1000.0, retries), options.canceller);
    }
}

}  // namespace brinehold
