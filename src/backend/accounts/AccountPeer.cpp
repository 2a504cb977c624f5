#include "backend/accounts/AccountPeer.h"

#include <vector>

#include "backend/Backend.h"
#include "backend/social/FacebookPeer.h"
#include "platform/core/Guid.h"
#include "platform/core/Strings.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"

namespace brinehold::backend {

namespace {

const PeerRegistration<AccountPeer> Registration;

constexpr int TokenDays = 100 * 365;
constexpr std::size_t KeyBytes = 32;

// Every backend signs with a key of its own, made on its first start, so that nobody can sign for another's accounts.
std::string OwnKey(Sqlite::Connection& database) {
    database.Run("CREATE TABLE IF NOT EXISTS account_token_key (id INTEGER PRIMARY KEY, key TEXT NOT NULL)");
    database.Run("INSERT OR IGNORE INTO account_token_key VALUES (1, ?)",
                 {Encoding::ToHex(Crypto::RandomBytes(KeyBytes))});
    Sqlite::Statement stored = database.Prepare("SELECT key FROM account_token_key");
    stored.Step();
    return stored.Text(0);
}

}  // namespace

AccountPeer::AccountPeer(Backend& backend) : backend(backend), key(OwnKey(backend.database)) {
    backend.database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS account_tokens (account TEXT PRIMARY KEY, token TEXT);
        CREATE TABLE IF NOT EXISTS account_local_ids (account TEXT, type TEXT, value TEXT, PRIMARY KEY (account, type));
        CREATE TABLE IF NOT EXISTS account_social_ids (type TEXT, id TEXT, account TEXT, PRIMARY KEY (type, id));
    )");

    const RestService service(backend, "/account");
    service.Post("/register", [this](const RestCall& call) {
        call.Require("userId");
        return LinkLocal(call, Guid::NewGuid().ToString());
    });
    service.Post("/login", [this](const RestCall& call) { return Answer(call, RequireAccount(call)); });
    service.Post("/link/local", [this](const RestCall& call) { return LinkLocal(call, RequireAccount(call)); });
    service.Post("/link/global", [this](const RestCall& call) { return LinkGlobal(call); });
}

// The only tokens out there are the ones that accounts keep, so a token counts only when it is its account's own. That
// also holds for the tokens of a backend that signed with another key before it made its own.
std::optional<std::string> AccountPeer::AccountOf(std::string_view token) const {
    const std::vector<std::string> parts = Strings::Split(token, '.');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    std::string account;
    try {
        account = JsonValue::Parse(Encoding::FromBase64Url(parts.at(1))).At("sub").AsString();
    } catch (const FormatError&) {
        return std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
    Sqlite::Statement row = backend.database.Prepare("SELECT token FROM account_tokens WHERE account = ?", {account});
    if (!row.Step() || !Crypto::SecretsEqual(token, row.Text(0))) {
        return std::nullopt;
    }
    return account;
}

std::string AccountPeer::TokenOf(const std::string& account) const {
    backend.database.Run("INSERT OR IGNORE INTO account_tokens VALUES (?, ?)", {account, IssueToken(account)});
    Sqlite::Statement row = backend.database.Prepare("SELECT token FROM account_tokens WHERE account = ?", {account});
    row.Step();
    return row.Text(0);
}

std::string AccountPeer::IssueToken(const std::string& account) const {
    const DateTime now = backend.clock.UtcNow();
    const JsonValue claims = JsonValue::Object({
        {"iat", now.ToUnixSeconds()},
        {"exp", now.AddDays(TokenDays).ToUnixSeconds()},
        {"iss", "brinehold-backend"},
        {"sub", account},
    });
    const std::string text =
        Encoding::ToBase64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Encoding::ToBase64Url(claims.Dump());
    return text + "." + Sign(text);
}

std::string AccountPeer::Sign(const std::string& headerAndClaims) const {
    return Encoding::ToBase64Url(Crypto::HmacSha256(key, headerAndClaims));
}

std::string AccountPeer::RequireAccount(const RestCall& call) const {
    const std::optional<std::string> account = AccountOf(call.Require("orvoAccountToken"));
    if (!account) {
        throw RestRefusal(RestErrorCode::InvalidRequest, "The account token is not valid", Status::Unauthorized);
    }
    return *account;
}

Response AccountPeer::Answer(const RestCall& call, const std::string& account) const {
    const std::string token = TokenOf(account);
    return call.Signed(JsonValue::Object({{"orvoAccountToken", token}}), {token});
}

Response AccountPeer::LinkLocal(const RestCall& call, const std::string& account) {
    for (const JsonValue& id : call.body.At("localAuthIDs").Items()) {
        backend.database.Run("INSERT OR REPLACE INTO account_local_ids VALUES (?, ?, ?)",
                             {account, id.At("type").AsString(), id.At("value").AsString()});
    }
    return Answer(call, account);
}

// Whoever links an identity is handed the account that owns it, so the identity must be proven: a Facebook token has to
// be one that Facebook issued. The stand-in for Sign in with Apple signs nothing, so its user is taken as given.
std::string AccountPeer::RequireSocialId(const std::string& type, const std::string& token) const {
    if (type == "apple_sign_in") {
        return Strings::Split(token, '.').front();
    }
    if (type != "facebook") {
        throw RestRefusal(RestErrorCode::InvalidData, "Unknown global auth type");
    }
    const std::optional<std::string> user = backend.Get<FacebookPeer>().UserOf(token);
    if (!user) {
        throw RestRefusal(RestErrorCode::InvalidRequest, "The Facebook token is not valid", Status::Unauthorized);
    }
    return *user;
}

// The first account to link an identity keeps it, and whoever links it later is handed that account.
Response AccountPeer::LinkGlobal(const RestCall& call) {
    const std::string account = RequireAccount(call);
    const std::string type = call.Require("globalAuthType");
    const std::string socialId = RequireSocialId(type, call.Require("globalAuthAccountToken"));
    backend.database.Run("INSERT OR IGNORE INTO account_social_ids VALUES (?, ?, ?)", {type, socialId, account});
    Sqlite::Statement owner =
        backend.database.Prepare("SELECT account FROM account_social_ids WHERE type = ? AND id = ?", {type, socialId});
    owner.Step();
    return Answer(call, owner.Text(0));
}

}  // namespace brinehold::backend
