/*
 * Reads a session out of its token and judges from the token's own claims how near its end it is.
 * Nothing here asks the server.
 */
#include "platform/net/game_server/GameServerSession.h"

#include <exception>
#include <utility>

#include "platform/async/Time.h"
#include "platform/device/Encoding.h"
#include "platform/json/JsonValue.h"

namespace brinehold {
namespace {

constexpr double ExpiryMarginHours = 1;
constexpr double RefreshMarginHours = 24;

}  // namespace

Ref<GameServerSession> GameServerSession::Restore(std::string authToken, std::string refreshToken) {
    const auto session = MakeRef<GameServerSession>();
    try {
        // The claims are the base64url JSON before the first dot; with no dot, the whole text is
        // tried.
        const JsonValue claims = JsonValue::Parse(Encoding::FromBase64Url(authToken.substr(0, authToken.find('.'))));
        session->userId = claims.At("user").AsString();
        session->expiresAt = DateTime::FromUnixSeconds(claims.At("expires").AsInt64());
    } catch (const std::exception&) {
        return {};
    }
    session->authToken = std::move(authToken);
    session->refreshToken = std::move(refreshToken);
    return session;
}

bool GameServerSession::IsExpired() const {
    // A token that ends at 12:00 counts as expired from 11:00 on.
    return Time::UtcNow().AddHours(ExpiryMarginHours) >= expiresAt;
}

bool GameServerSession::IsDueForRefresh() const {
    return !refreshToken.empty() && Time::UtcNow().AddHours(RefreshMarginHours) >= expiresAt;
}

}  // namespace brinehold
