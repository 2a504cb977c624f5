#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/Peer.h"
#include "backend/rest/RestService.h"

namespace brinehold::backend {

/// Issues accounts and their tokens, and links identities to them. An account keeps its first token for good: the
/// game has no other way back into it, and the game server knows the player by that text. The tokens are signed with
/// a random key that the backend keeps in its database, so that they cannot be foretold.
///
/// A Facebook token must be one that the Facebook peer issued, as the real service would ask Facebook. The stand-in for
/// Sign in with Apple signs nothing, so its token is the identity's id, and after a dot anything else, taken on trust.
class AccountPeer : public Peer {
public:
    explicit AccountPeer(Backend& backend);

    /// The game account id in a token that this peer has signed.
    std::optional<std::string> AccountOf(std::string_view token) const;

private:
    std::string TokenOf(const std::string& account) const;
    std::string IssueToken(const std::string& account) const;
    std::string Sign(const std::string& headerAndClaims) const;
    std::string RequireAccount(const RestCall& call) const;
    Response Answer(const RestCall& call, const std::string& account) const;
    Response LinkLocal(const RestCall& call, const std::string& account);
    std::string RequireSocialId(const std::string& type, const std::string& token) const;
    Response LinkGlobal(const RestCall& call);

    Backend& backend;
    const std::string key;
};

}  // namespace brinehold::backend
