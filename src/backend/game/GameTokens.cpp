/*
 * Makes and checks signed tokens of the form claims, dot, signature, where the claims are
 * base64url JSON with the user id and the end in Unix seconds. Nothing is stored per token: Verify
 * signs the claims again and compares, using the key that the constructor loaded.
 */
#include "backend/game/GameTokens.h"

#include "backend/Backend.h"
#include "backend/game/GameCall.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"

namespace brinehold::backend {
namespace {

constexpr std::size_t KeyBytes = 32;
constexpr double AccessDays = 7;
constexpr double RefreshDays = 30;

}  // namespace

GameTokens::GameTokens(Backend& backend) : backend(backend) {
    backend.database.Run("CREATE TABLE IF NOT EXISTS game_token_key (id INTEGER PRIMARY KEY, key TEXT NOT NULL)");
    // The fixed id 1 lets this insert take effect once per database. Later starts drop their new
    // random key and read the stored one, so tokens outlive a restart.
    backend.database.Run("INSERT OR IGNORE INTO game_token_key VALUES (1, ?)",
                         {Encoding::ToHex(Crypto::RandomBytes(KeyBytes))});
    Sqlite::Statement stored = backend.database.Prepare("SELECT key FROM game_token_key");
    stored.Step();
    key = stored.Text(0);
}

std::string GameTokens::Issue(Kind kind, const std::string& userId) const {
    const DateTime end = backend.clock.UtcNow().AddDays(kind == Kind::Access ? AccessDays : RefreshDays);
    const JsonValue claims = JsonValue::Object({{"user", userId}, {"expires", end.ToUnixSeconds()}});
    return Sign(kind, Encoding::ToBase64Url(claims.Dump()));
}

std::string GameTokens::Verify(Kind kind, const std::string& token) const {
    const std::string encodedClaims = token.substr(0, token.find('.'));
    // Checked before the claims are decoded. Text without a dot fails too, since Sign always adds
    // one.
    if (!Crypto::SecretsEqual(token, Sign(kind, encodedClaims))) {
        throw GameRefusal(GrpcCode::Unauthenticated, "The token is not valid");
    }
    const JsonValue claims = JsonValue::Parse(Encoding::FromBase64Url(encodedClaims));
    if (backend.clock.UtcNow().ToUnixSeconds() >= claims.At("expires").AsInt64()) {
        throw GameRefusal(GrpcCode::Unauthenticated, "The token has expired");
    }
    return claims.At("user").AsString();
}

std::string GameTokens::Sign(Kind kind, const std::string& claims) const {
    // The purpose is signed but not written into the token, so a refresh token checked as an
    // access token needs another signature and is refused.
    const std::string purpose = kind == Kind::Access ? "access." : "refresh.";
    return claims + "." + Encoding::ToBase64Url(Crypto::HmacSha256(key, purpose + claims));
}

}  // namespace brinehold::backend
