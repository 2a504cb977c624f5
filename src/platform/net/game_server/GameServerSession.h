#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// A log-in at the game server: the bearer token, and what the token says about itself.
class GameServerSession {
public:
    /// Empty when the text is not a token. Whether the server still accepts it shows only when it is used.
    static Ref<GameServerSession> Restore(std::string authToken, std::string refreshToken = "");

    const std::string& AuthToken() const { return authToken; }
    const std::string& RefreshToken() const { return refreshToken; }
    const std::string& UserId() const { return userId; }

    /// True somewhat ahead of the token's end, so that a battle that begins now can still be finished on it.
    bool IsExpired() const;
    bool IsDueForRefresh() const;

private:
    std::string authToken;
    std::string refreshToken;
    std::string userId;
    DateTime expiresAt;
};

}  // namespace brinehold
