/*
 * Turns an identity, a kind plus an id, into a user account and issues a pair of access and
 * refresh tokens for it. Both HTTP routes check the server key before they parse the body, while
 * linking and unlinking are operations of the game server and act on the user id that the call
 * carries. The table maps each digest to one user, and a user may own several rows. Its primary
 * key settles who owns an identity, so log-in and linking both insert first and then read back the
 * owner.
 */
#include "backend/game/GameAccounts.h"

#include <functional>

#include "backend/Backend.h"
#include "backend/game/GameServer.h"
#include "platform/core/Guid.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"

namespace brinehold::backend {
namespace {

const PeerRegistration<GameAccounts> Registration;

constexpr std::size_t MaxIdBytes = 4096;

// The kind goes into the hash, so one id sent as "device" and as "custom" gives two separate
// identities.
std::string Digest(const std::string& kind, const std::string& id) {
    return Encoding::ToHex(Crypto::Sha256(kind + ":" + id));
}

std::string IdentityIn(const GameCall& call) {
    const std::string kind = call.RequireText("kind");
    if (kind != "custom" && kind != "device" && kind != "social") {
        throw GameRefusal(GrpcCode::InvalidArgument, "There is no such kind of identity");
    }
    return Digest(kind, call.RequireText("id", MaxIdBytes));
}

}  // namespace

GameAccounts::GameAccounts(Backend& backend) : backend(backend), tokens(backend.Get<GameServer>().tokens) {
    backend.database.Run("CREATE TABLE IF NOT EXISTS game_identities (digest TEXT PRIMARY KEY, user TEXT NOT NULL)");
    backend.router.Add("POST", "/game/login", std::bind_front(&GameAccounts::LogIn, this));
    backend.router.Add("POST", "/game/refresh", std::bind_front(&GameAccounts::Refresh, this));
    backend.Get<GameServer>().AddOperation("identity.link", std::bind_front(&GameAccounts::Link, this));
    backend.Get<GameServer>().AddOperation("identity.unlink", std::bind_front(&GameAccounts::Unlink, this));
}

Response GameAccounts::LogIn(const Request& request) {
    const std::string identity = IdentityIn({.body = CheckedBody(request)});
    // The new GUID becomes the user id only if the digest is new. Otherwise the insert is ignored
    // and the lookup finds the existing account. Either way a row is there afterwards, which
    // `value()` relies on.
    backend.database.Run("INSERT OR IGNORE INTO game_identities VALUES (?, ?)", {identity, Guid::NewGuid().ToString()});
    return SessionFor(Find(identity).value());
}

Response GameAccounts::Refresh(const Request& request) const {
    return SessionFor(tokens.Verify(GameTokens::Kind::Refresh, CheckedBody(request).Get("refreshToken").ToString()));
}

JsonValue GameAccounts::Link(const GameCall& call) {
    const std::string identity = IdentityIn(call);
    backend.database.Run("INSERT OR IGNORE INTO game_identities VALUES (?, ?)", {identity, call.userId});
    // Linking one's own identity again succeeds, as the ignored insert leaves the caller its
    // owner.
    if (Find(identity) != call.userId) {
        throw GameRefusal(GrpcCode::AlreadyExists, "The identity belongs to another account");
    }
    return JsonValue::Object();
}

JsonValue GameAccounts::Unlink(const GameCall& call) {
    const std::string identity = IdentityIn(call);
    // Matching the user too means that another account's identity is refused just like an unknown
    // one.
    if (backend.database.Run("DELETE FROM game_identities WHERE digest = ? AND user = ?", {identity, call.userId}) ==
        0) {
        throw GameRefusal(GrpcCode::NotFound, "The account has no such identity");
    }
    if (!backend.database.Prepare("SELECT 1 FROM game_identities WHERE user = ?", {call.userId}).Step()) {
        throw GameRefusal(GrpcCode::PermissionDenied, "An account must keep one identity");
    }
    return JsonValue::Object();
}

JsonValue GameAccounts::CheckedBody(const Request& request) const {
    if (!Crypto::SecretsEqual(request.Header("X-Server-Key"), backend.settings.Get("gameServer.key"))) {
        throw GameRefusal(GrpcCode::Unauthenticated, "The server key is wrong");
    }
    return JsonValue::Parse(request.body);
}

Response GameAccounts::SessionFor(const std::string& userId) const {
    const JsonValue session = JsonValue::Object({{"token", tokens.Issue(GameTokens::Kind::Access, userId)},
                                                 {"refreshToken", tokens.Issue(GameTokens::Kind::Refresh, userId)}});
    return Response::Json(session.Dump());
}

std::optional<std::string> GameAccounts::Find(const std::string& digest) const {
    Sqlite::Statement row = backend.database.Prepare("SELECT user FROM game_identities WHERE digest = ?", {digest});
    return row.Step() ? std::optional(row.Text(0)) : std::nullopt;
}

}  // namespace brinehold::backend
