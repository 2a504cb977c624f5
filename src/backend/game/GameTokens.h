#pragma once

#include <string>

namespace brinehold::backend {

class Backend;

/// The game server's tokens: a user id and an end, signed with a key that is made once and kept in the database.
class GameTokens {
public:
    enum class Kind { Access, Refresh };

    explicit GameTokens(Backend& backend);

    std::string Issue(Kind kind, const std::string& userId) const;
    /// The token's user id. Refuses the call when the token is forged, of another kind or expired.
    std::string Verify(Kind kind, const std::string& token) const;

private:
    std::string Sign(Kind kind, const std::string& claims) const;

    Backend& backend;
    std::string key;
};

}  // namespace brinehold::backend
