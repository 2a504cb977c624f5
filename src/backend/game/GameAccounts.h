#pragma once

#include <optional>
#include <string>

#include "backend/Peer.h"
#include "backend/game/GameCall.h"

namespace brinehold::backend {

class GameTokens;

/// The game server's log-in. An account is a user id with one or more identities. Knowing an identity is all that a
/// log-in takes, so only its digest is stored.
class GameAccounts : public Peer {
public:
    explicit GameAccounts(Backend& backend);

private:
    Response LogIn(const Request& request);
    Response Refresh(const Request& request) const;
    JsonValue Link(const GameCall& call);
    JsonValue Unlink(const GameCall& call);
    JsonValue CheckedBody(const Request& request) const;
    Response SessionFor(const std::string& userId) const;
    std::optional<std::string> Find(const std::string& digest) const;

    Backend& backend;
    const GameTokens& tokens;
};

}  // namespace brinehold::backend
