/*
 * Answers a small set of Facebook log-in and Graph routes out of tables in the backend's database.
 * The constructor creates the tables, loads the signing key and registers the routes. LogIn turns
 * a name into a user row and hands out tokens, and the Graph handlers that act for a player pass
 * the request's token through RequireUser before they read or write data. Tokens are not stored:
 * they are recomputed from the user id and the key, so a token stays valid only as long as the key
 * row does. Failures travel as a thrown Refusal that wraps a GraphError.
 */
#include "backend/social/FacebookPeer.h"

#include "backend/Backend.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"
#include "platform/net/Url.h"
#include "platform/render/Bitmap.h"

namespace brinehold::backend {
namespace {

const PeerRegistration<FacebookPeer> Registration;

constexpr std::size_t KeyBytes = 32;
constexpr int PictureSize = 200;
constexpr char Graph[] = "/facebook/graph";

// The query parameter wins over the header. With neither, the result is empty, which RequireUser
// refuses because it has no dot.
std::string AccessTokenOf(const Request& request) {
    std::string token = request.Parameter("access_token");
    if (token.empty()) {
        const std::string header = request.Header("Authorization");
        if (header.starts_with("Bearer ")) {
            // 7 is the length of "Bearer ", including its space.
            token = header.substr(7);
        }
    }
    return token;
}

// Blank parts are dropped, so the column's default of '' gives no permissions instead of one with
// an empty name; "a, ,b" gives "a" and "b".
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    for (const std::string& part : Strings::Split(text, ',')) {
        if (!Strings::IsBlank(part)) {
            parts.emplace_back(Strings::Trim(part));
        }
    }
    return parts;
}

}  // namespace

FacebookPeer::FacebookPeer(Backend& backend) : backend(backend) {
    backend.database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS facebook_key (id INTEGER PRIMARY KEY, key TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS facebook_users (id TEXT PRIMARY KEY, name TEXT UNIQUE NOT NULL,
                                                   permissions TEXT NOT NULL DEFAULT '');
        CREATE TABLE IF NOT EXISTS facebook_scores (user TEXT PRIMARY KEY, score INTEGER NOT NULL);
    )");
    // The fixed id 1 makes this insert a no-op once a key exists. A fresh random key is drawn on
    // each start, but only the first is kept, which is why the key is read back from the table and
    // not taken from here.
    backend.database.Run("INSERT OR IGNORE INTO facebook_key VALUES (1, ?)",
                         {Encoding::ToHex(Crypto::RandomBytes(KeyBytes))});
    Sqlite::Statement stored = backend.database.Prepare("SELECT key FROM facebook_key");
    stored.Step();
    key = stored.Text(0);

    Router& router = backend.router;
    // The handlers capture this, so the peer must live as long as the router can call them.
    router.Add("POST", "/facebook/login", [this](const Request& request) { return LogIn(request); });
    router.Add("GET", std::string(Graph) + "/me", [this](const Request& request) { return Me(request); });
    router.Add("GET", std::string(Graph) + "/me/friends", [this](const Request& request) { return Friends(request); });
    router.Add("GET", std::string(Graph) + "/me/permissions",
               [this](const Request& request) { return Permissions(request); });
    router.Add("POST", std::string(Graph) + "/me/scores", [this](const Request& request) { return SetScore(request); });
    router.Add("POST", std::string(Graph) + "/me/apprequests",
               [this](const Request& request) { return AppRequest(request); });
    // Scores doesn't read the app segment, so each app id gets the same table.
    router.Add("GET", std::string(Graph) + "/{app}/scores", [this](const Request& request) { return Scores(request); });
    router.Add("GET", std::string(Graph) + "/{user}/picture",
               [this](const Request& request) { return Picture(request); });
}

// The type is the same whatever the status, so a caller tells a 404 from a 401 by the status or
// the message.
Response FacebookPeer::GraphError(const std::string& message, int status) {
    const JsonValue error =
        JsonValue::Object({{"error", JsonValue::Object({{"message", message}, {"type", "OAuthException"}})}});
    return Response::Json(error.Dump(), status);
}

// The purpose is part of the signed text, so a signature made for one kind of token doesn't fit
// another: user 5 signs as "access.5" here and as "authentication.5.<nonce>" there.
std::string FacebookPeer::Sign(const std::string& purpose, const std::string& text) const {
    return Encoding::ToBase64Url(Crypto::HmacSha256(key, purpose + "." + text));
}

// Proves only that the signature fits the id in front of the first dot. Whether that user has a
// row is not looked up here; UserRecord does that.
std::string FacebookPeer::RequireUser(const std::string& accessToken) const {
    const std::size_t dot = accessToken.find('.');
    const std::string userId = accessToken.substr(0, dot);
    // The test for a missing dot has to come first: npos + 1 wraps to 0, and the whole text would
    // be compared as a signature.
    if (dot == std::string::npos || !Crypto::SecretsEqual(accessToken.substr(dot + 1), Sign("access", userId))) {
        throw Refusal(GraphError("Invalid OAuth access token.", Status::Unauthorized));
    }
    return userId;
}

// Nothing random or timed goes in, so a user gets the same token at each log-in for as long as the
// key stays.
std::string FacebookPeer::AccessTokenFor(const std::string& userId) const {
    return userId + "." + Sign("access", userId);
}

// An authentication token carries its nonce, so that whoever is shown it can check it without asking the player.
std::string FacebookPeer::AuthenticationTokenFor(const std::string& userId, const std::string& nonce) const {
    // The nonce is encoded because a dot inside it would add a part and break the three-way split
    // in UserOf. The signature covers the raw nonce, which UserOf decodes before it rebuilds the
    // token.
    return userId + "." + Encoding::ToBase64Url(nonce) + "." + Sign("authentication", userId + "." + nonce);
}

// The number of parts tells the kinds apart: two for an access token, three for an authentication
// token. Either way the expected token is rebuilt from the parts and compared as a whole, so there
// is no separate check of the signature.
std::optional<std::string> FacebookPeer::UserOf(const std::string& token) const {
    const std::vector<std::string> parts = Strings::Split(token, '.');
    if (parts.size() == 2 && Crypto::SecretsEqual(token, AccessTokenFor(parts.front()))) {
        return parts.front();
    }
    if (parts.size() != 3) {
        return std::nullopt;
    }
    // The middle part comes from the caller and may not be valid Base64; that counts as an unknown
    // token and not as an error.
    try {
        const std::string nonce = Encoding::FromBase64Url(parts.at(1));
        return Crypto::SecretsEqual(token, AuthenticationTokenFor(parts.front(), nonce)) ? std::optional(parts.front())
                                                                                         : std::nullopt;
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

// The same name is the same person, on every installation.
std::string FacebookPeer::UserIdOf(const std::string& name) {
    Sqlite::Statement known = backend.database.Prepare("SELECT id FROM facebook_users WHERE name = ?", {name});
    if (known.Step()) {
        return known.Text(0);
    }
    Sqlite::Statement count = backend.database.Prepare("SELECT COUNT(*) FROM facebook_users");
    count.Step();
    // Ids follow the row count: the first user gets 10000000000001, the second 10000000000002.
    // They stay unique only while no row is deleted, since a smaller count would repeat an id and
    // violate the primary key.
    const std::string userId = std::to_string(10000000000001 + count.Integer(0));
    backend.database.Run("INSERT INTO facebook_users (id, name) VALUES (?, ?)", {userId, name});
    return userId;
}

JsonValue FacebookPeer::UserRecord(const std::string& userId) const {
    Sqlite::Statement user = backend.database.Prepare("SELECT name FROM facebook_users WHERE id = ?", {userId});
    if (!user.Step()) {
        throw Refusal(GraphError("Unknown user.", Status::NotFound));
    }
    const std::string name = user.Text(0);
    const std::vector<std::string> names = Strings::Split(name, ' ');
    return JsonValue::Object({
        {"id", userId},
        {"name", name},
        {"first_name", names.front()},
        {"last_name", names.size() > 1 ? names.back() : ""},
        {"email", Strings::ToLower(Strings::Join(".", names)) + "@example.com"},
    });
}

Response FacebookPeer::LogIn(const Request& request) {
    const JsonValue body = JsonValue::Parse(request.body, "the log-in");
    const std::string name(Strings::Trim(body.At("name").AsString()));
    // The name is trimmed before this test, so one of blanks only is refused too, and no row has
    // been written yet.
    if (name.empty() || name.size() > 100) {
        throw Refusal(GraphError("Give a name of 1 to 100 characters.", Status::BadRequest));
    }
    const std::string userId = UserIdOf(name);
    // public_profile is granted unasked and comes first; repeats are dropped. A request for
    // "email", "public_profile", "email" ends as public_profile, email.
    std::vector<std::string> granted{"public_profile"};
    for (const JsonValue& permission : body.At("permissions").Items()) {
        if (std::ranges::find(granted, permission.AsString()) == granted.end()) {
            granted.push_back(permission.AsString());
        }
    }
    // The list replaces the one from an earlier log-in and isn't merged with it. The comma is the
    // separator that Split expects when Permissions reads the column.
    backend.database.Run("UPDATE facebook_users SET permissions = ? WHERE id = ?",
                         {Strings::Join(",", granted), userId});
    // The nonce is optional; without one, an empty nonce is signed and returned.
    const std::string nonce = body.Find("nonce") ? body.At("nonce").AsString() : "";
    JsonValue answer = UserRecord(userId);
    answer["accessToken"] = AccessTokenFor(userId);
    answer["authenticationToken"] = AuthenticationTokenFor(userId, nonce);
    answer["nonce"] = nonce;
    answer["picture"] = std::string(Graph) + "/" + userId + "/picture";
    JsonValue permissions = JsonValue::Array();
    for (const std::string& permission : granted) {
        permissions.Add(permission);
    }
    answer["permissions"] = permissions;
    return Response::Json(answer.Dump());
}

// A well-signed token whose user has no row passes RequireUser and is then refused by UserRecord
// with 404 instead of 401.
Response FacebookPeer::Me(const Request& request) const {
    return Response::Json(UserRecord(RequireUser(AccessTokenOf(request))).Dump());
}

// Everybody else who logged in counts as a friend.
Response FacebookPeer::Friends(const Request& request) const {
    const std::string userId = RequireUser(AccessTokenOf(request));
    Sqlite::Statement others = backend.database.Prepare("SELECT id, name FROM facebook_users WHERE id <> ?", {userId});
    JsonValue data = JsonValue::Array();
    while (others.Step()) {
        data.Add(JsonValue::Object({{"id", others.Text(0)}, {"name", others.Text(1)}}));
    }
    return Response::Json(JsonValue::Object({{"data", data}}).Dump());
}

Response FacebookPeer::Permissions(const Request& request) const {
    const std::string userId = RequireUser(AccessTokenOf(request));
    Sqlite::Statement user = backend.database.Prepare("SELECT permissions FROM facebook_users WHERE id = ?", {userId});
    user.Step();
    JsonValue data = JsonValue::Array();
    for (const std::string& permission : Split(user.Text(0))) {
        data.Add(JsonValue::Object({{"permission", permission}, {"status", "granted"}}));
    }
    return Response::Json(JsonValue::Object({{"data", data}}).Dump());
}

Response FacebookPeer::Scores(const Request& request) const {
    // Called for its refusal alone; the list is the same for each player.
    RequireUser(AccessTokenOf(request));
    Sqlite::Statement scores = backend.database.Prepare(
        "SELECT user, name, score FROM facebook_scores JOIN facebook_users ON user = id ORDER BY score DESC LIMIT "
        "1000");
    JsonValue data = JsonValue::Array();
    while (scores.Step()) {
        const JsonValue user = JsonValue::Object({{"id", scores.Text(0)}, {"name", scores.Text(1)}});
        data.Add(JsonValue::Object({{"user", user}, {"score", scores.Integer(2)}}));
    }
    return Response::Json(JsonValue::Object({{"data", data}}).Dump());
}

Response FacebookPeer::SetScore(const Request& request) {
    const std::string userId = RequireUser(AccessTokenOf(request));
    // A body without a score stores 0, and of several the last one counts.
    std::int64_t score = 0;
    for (const auto& [name, value] : Url::ParseQuery(request.body)) {
        if (name == "score") {
            score = Numbers::ParseInt64(value);
        }
    }
    // The user is the primary key, so there is one row per player and a new score overwrites the
    // old one, even a higher one.
    backend.database.Run("INSERT OR REPLACE INTO facebook_scores VALUES (?, ?)", {userId, score});
    return Response::Json(R"({"success":true})");
}

// A square in a colour of the user's own, so that two people's pictures tell apart.
Response FacebookPeer::Picture(const Request& request) const {
    const std::string userId = request.Parameter("user");
    // The record is thrown away; the call is there to answer 404 for an unknown id.
    UserRecord(userId);
    // This doesn't go through Sign because the colour needs the raw digest bytes and not their
    // Base64 text. The same id and key give the same colour each time.
    const std::string digest = Crypto::HmacSha256(key, "picture." + userId);
    Bitmap bitmap(PictureSize, PictureSize);
    // The casts matter where char is signed: a byte such as 0xF0 would widen to 0xFFFFFFF0 and
    // spill over the other channels. Digest bytes 0x12, 0x34, 0x56 give 0xFF123456.
    const std::uint32_t colour = 0xFF000000U | (static_cast<std::uint8_t>(digest[0]) << 16U) |
                                 (static_cast<std::uint8_t>(digest[1]) << 8U) | static_cast<std::uint8_t>(digest[2]);
    std::ranges::fill(bitmap.pixels, colour);
    Response response = Response::Text(bitmap.ToPng());
    response.headers.emplace_back("Content-Type", "image/png");
    return response;
}

// Nothing is stored or delivered: the recipients are echoed back with a fixed request id.
Response FacebookPeer::AppRequest(const Request& request) const {
    RequireUser(AccessTokenOf(request));
    const JsonValue body = JsonValue::Parse(request.body, "the app request");
    return Response::Json(JsonValue::Object({{"request", "1"}, {"to", body.At("to")}}).Dump());
}

}  // namespace brinehold::backend
