#pragma once

#include <optional>
#include <string>

#include "backend/Peer.h"
#include "backend/http/Messages.h"
#include "platform/json/JsonValue.h"

namespace brinehold::backend {

/// Facebook, for the game's local stand-in of its log-in: anybody may log in under any name, and gets a stable user id
/// for it. The Graph calls that the game makes check the access token, which this peer signs.
class FacebookPeer : public Peer {
public:
    explicit FacebookPeer(Backend& backend);

    /// The user id in an access token that this peer issued. Refuses any other token with status 401.
    std::string RequireUser(const std::string& accessToken) const;
    /// The user whom an access token or a limited log-in's authentication token of this peer names; empty for any
    /// other text. Other services check with it whom a player's Facebook token stands for.
    std::optional<std::string> UserOf(const std::string& token) const;
    std::string AccessTokenFor(const std::string& userId) const;
    /// What a Graph answer with an error looks like.
    static Response GraphError(const std::string& message, int status);

private:
    std::string Sign(const std::string& purpose, const std::string& text) const;
    std::string AuthenticationTokenFor(const std::string& userId, const std::string& nonce) const;
    std::string UserIdOf(const std::string& name);
    JsonValue UserRecord(const std::string& userId) const;
    Response LogIn(const Request& request);
    Response Me(const Request& request) const;
    Response Friends(const Request& request) const;
    Response Permissions(const Request& request) const;
    Response Scores(const Request& request) const;
    Response SetScore(const Request& request);
    Response Picture(const Request& request) const;
    Response AppRequest(const Request& request) const;

    Backend& backend;
    std::string key;
};

}  // namespace brinehold::backend
