/*
 * Keeps the game's saved records per account in SQLite and serves them as server functions.
 * AddFunction wraps each one so that Attempt checks the call, runs it in a transaction and turns
 * the result into a code within a normal reply. Writing depends on the collection's owner, an
 * installation id: Own sets it, Write checks it, and both learn the current one through Summary.
 * AnnounceOwner and ReportStatus tell open sockets about the owner through GameNotifications.
 */
#include "backend/game/GameStorage.h"

#include <algorithm>
#include <functional>

#include "backend/Backend.h"
#include "backend/game/GameNotifications.h"
#include "backend/game/GameServer.h"
#include "platform/core/Guid.h"
#include "platform/core/Strings.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"

namespace brinehold::backend {
namespace {

const PeerRegistration<GameStorage> Registration;

constexpr std::size_t MaxKeyBytes = 256;

std::string HeaderText(const GameCall& call, const char* member) {
    return call.body.Get("call").Get(member).ToString();
}

std::string InstallationOf(const GameCall& call) {
    return HeaderText(call, "mistraelUserId");
}

bool HasUsableKey(const JsonValue& record) {
    // The size is in bytes, not characters: a key of 256 ASCII letters passes, while 129 letters
    // of two bytes each make 258 and fail.
    const std::string& key = record.At("key").AsString();
    return !Strings::IsBlank(key) && key.size() <= MaxKeyBytes;
}

bool IsWanted(const JsonValue& keys, const std::string& key) {
    // A null keys member selects every record, while an empty list selects none.
    return keys.IsNull() || std::count(keys.Items().begin(), keys.Items().end(), JsonValue(key)) > 0;
}

}  // namespace

GameStorage::GameStorage(Backend& backend)
    : backend(backend), server(backend.Get<GameServer>()), notifications(backend.Get<GameNotifications>()) {
    // A record needs its collection row first, because of the reference, and Delete counts on the
    // cascade to remove the records. SQLite applies both only on a connection with foreign keys
    // switched on.
    backend.database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS game_collections (
            user TEXT PRIMARY KEY, owner TEXT DEFAULT '', last_owner TEXT DEFAULT '', owned_count INTEGER DEFAULT 0,
            updated INTEGER DEFAULT 0, last_read INTEGER DEFAULT 0, read_count INTEGER DEFAULT 0);
        CREATE TABLE IF NOT EXISTS game_records (
            user TEXT REFERENCES game_collections ON DELETE CASCADE, key TEXT, value TEXT, hash TEXT, public INTEGER,
            compressed INTEGER, app_version TEXT, writer TEXT, updated INTEGER, PRIMARY KEY (user, key));
    )");
    AddFunction("ST_WriteCollection", &GameStorage::Write);
    AddFunction("ST_GetCollection", &GameStorage::Read);
    AddFunction("ST_GetCollectionInfo", &GameStorage::Describe);
    AddFunction("ST_OwnCollection", &GameStorage::Own);
    AddFunction("ST_DelCollection", &GameStorage::Delete);
    server.OnConnected(std::bind_front(&GameStorage::ReportStatus, this));
}

std::map<std::string, std::string> GameStorage::Values(const std::string& userId) const {
    std::map<std::string, std::string> values;
    Sqlite::Statement rows = backend.database.Prepare("SELECT key, value FROM game_records WHERE user = ?", {userId});
    while (rows.Step()) {
        values[rows.Text(0)] = rows.Text(1);
    }
    return values;
}

void GameStorage::AddFunction(const std::string& name, Function function) {
    server.AddRpc(name, [this, function](const GameCall& call) {
        // A failed outcome still makes a successful rpc, with its number as errorCode, so
        // GameServer commits and keeps the pushes. An exception that Attempt lets through makes
        // GameServer::Run abandon the call.
        const Answer answer = Attempt(function, call);
        const JsonValue header = JsonValue::Object({{"transactionId", Guid::NewGuid().ToString()},
                                                    {"nakamaId", call.userId},
                                                    {"errorCode", static_cast<int>(answer.outcome)},
                                                    {"status", answer.outcome == Outcome::Ok ? "ok" : "error"},
                                                    {"timestamp", Now()},
                                                    {"clientTxId", HeaderText(call, "clientTxId")}});
        return JsonValue::Object({{"call", header}, {"content", answer.content}});
    });
}

GameStorage::Answer GameStorage::Attempt(Function function, const GameCall& call) {
    if (!call.body.Get("call").IsObject()) {
        return {Outcome::NoCall};
    }
    // The owner column holds an empty text for nobody, so an empty id must be stopped here: Own
    // would take it for the present owner of an unclaimed collection and do nothing.
    if (Strings::IsBlank(InstallationOf(call)) || InstallationOf(call).size() > MaxKeyBytes) {
        return {Outcome::CallRefused};
    }
    try {
        // This lies within the transaction that GameServer::Run has open. It is needed because the
        // JsonError is swallowed below: Run sees a normal return and commits, so half-done writes
        // have to be undone here.
        Sqlite::Transaction transaction(backend.database);
        Answer answer = (this->*function)(call);
        // Reached for every outcome the function returns, even a refusing one. Only an exception
        // undoes writes, so a function must refuse before it changes anything.
        transaction.Commit();
        return answer;
    } catch (const JsonError&) {
        return {Outcome::Unreadable};
    }
}

GameStorage::Answer GameStorage::Write(const GameCall& call) {
    const std::vector<JsonValue>& records = call.body.At("content").At("records").Items();
    if (!std::all_of(records.begin(), records.end(), HasUsableKey)) {
        return {Outcome::ContentRefused};
    }
    const std::string owner = OwnerOf(call.userId);
    if (owner.empty()) {
        // The first writer claims the collection by writing. Own also creates the row that the
        // records refer to, and the claim is undone as well if a record below turns out
        // unreadable.
        Own(call);
    } else if (owner != InstallationOf(call)) {
        // The writer was away when it lost the storage, and would put old progress over new.
        AnnounceOwner(call.userId);
        return {Outcome::CallRefused};
    }
    JsonValue hashes = JsonValue::Object();
    for (const JsonValue& record : records) {
        const std::string& key = record.At("key").AsString();
        const std::string& value = record.At("value").AsString();
        // The hash covers the trimmed value while the value is stored as it came, so a value with
        // and without a trailing space has the same hash.
        const std::string hash = Encoding::ToHex(Crypto::Md5(Strings::Trim(value)));
        // The values follow the column order of CREATE TABLE, since the statement names no
        // columns. A key that is already stored, or comes twice in the request, ends with the last
        // value; stored keys that the request leaves out stay.
        backend.database.Run("INSERT OR REPLACE INTO game_records VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             {call.userId, key, value, hash, std::int64_t{record.At("public").AsBool()},
                              std::int64_t{record.At("compressed").AsBool()}, HeaderText(call, "appVersion"),
                              InstallationOf(call), Now()});
        hashes.Set(key, hash);
    }
    backend.database.Run("UPDATE game_collections SET updated = ? WHERE user = ?", {Now(), call.userId});
    return {.content = JsonValue::Object({{"field_hashes", hashes}})};
}

GameStorage::Answer GameStorage::Read(const GameCall& call) {
    const JsonValue& query = call.body.At("content");
    if (!query.Get("query_user_id").IsNull() && query.Get("query_user_id").ToString() != call.userId) {
        return {Outcome::ContentRefused};
    }
    const bool withValues = !query.At("metadata_only").AsBool();
    JsonValue records = JsonValue::Object();
    Sqlite::Statement rows = backend.database.Prepare(
        "SELECT key, value, hash, public, compressed, app_version, writer, updated FROM game_records WHERE user = ?",
        {call.userId});
    while (rows.Step()) {
        if (IsWanted(query.Get("keys"), rows.Text(0))) {
            // With metadata_only the value is null, but the hash and the rest are still filled in.
            records.Set(rows.Text(0), JsonValue::Object({{"value", withValues ? JsonValue(rows.Text(1)) : JsonValue()},
                                                         {"hash", rows.Text(2)},
                                                         {"public_flag", rows.Integer(3) != 0},
                                                         {"compressed", rows.Integer(4) != 0},
                                                         {"app_version", rows.Text(5)},
                                                         {"writing_mistrael_user_id", rows.Text(6)},
                                                         {"updated", rows.Integer(7)}}));
        }
    }
    // Changes no row for an account without a collection, so reading does not create one. A read
    // counts even when no record matched the wanted keys.
    backend.database.Run("UPDATE game_collections SET last_read = ?, read_count = read_count + 1 WHERE user = ?",
                         {Now(), call.userId});
    const JsonValue summary = Summary(call.userId);
    return {.content = JsonValue::Object({{"mistrael_user_id", summary.At("mistrael_user_id")},
                                          {"updated", summary.At("updated")},
                                          {"records", std::move(records)}})};
}

GameStorage::Answer GameStorage::Describe(const GameCall& call) {
    return {.content = Summary(call.userId)};
}

GameStorage::Answer GameStorage::Own(const GameCall& call) {
    const std::string previousOwner = OwnerOf(call.userId);
    // Claiming again what is already owned changes nothing, so owned_count counts changes of owner
    // and not calls.
    if (previousOwner == InstallationOf(call)) {
        return {};
    }
    backend.database.Run("INSERT OR IGNORE INTO game_collections (user) VALUES (?)", {call.userId});
    // SQLite works out the right-hand sides from the old row, so last_owner gets the owner being
    // replaced. If "phone" holds the collection with owned_count 1 and "tablet" claims it, the row
    // ends with owner "tablet", last_owner "phone" and owned_count 2.
    backend.database.Run(
        "UPDATE game_collections SET last_owner = owner, owner = ?, owned_count = owned_count + 1 WHERE user = ?",
        {InstallationOf(call), call.userId});
    if (!previousOwner.empty()) {
        AnnounceOwner(call.userId);
    }
    return {};
}

GameStorage::Answer GameStorage::Delete(const GameCall& call) {
    // The owner and the counters go with the row, so the next write, from whichever installation,
    // claims an empty collection anew.
    backend.database.Run("DELETE FROM game_collections WHERE user = ?", {call.userId});
    return {};
}

JsonValue GameStorage::Summary(const std::string& userId) const {
    // The join gives one row of zeros and empty texts for an account that has stored nothing.
    Sqlite::Statement row = backend.database.Prepare(
        "SELECT (SELECT COUNT(*) FROM game_records WHERE user = ?1), last_read, read_count, updated, IFNULL(owner, "
        "''), "
        "IFNULL(last_owner, ''), owned_count FROM (SELECT 1) LEFT JOIN game_collections ON user = ?1",
        {userId});
    row.Step();
    return JsonValue::Object({{"record_count", row.Integer(0)},
                              {"last_read", row.Integer(1)},
                              {"read_count", row.Integer(2)},
                              {"updated", row.Integer(3)},
                              {"mistrael_user_id", row.Text(4)},
                              {"last_owner", row.Text(5)},
                              {"owned_count", row.Integer(6)},
                              {"admin_lock", false}});
}

std::string GameStorage::OwnerOf(const std::string& userId) const {
    return Summary(userId).At("mistrael_user_id").AsString();
}

void GameStorage::AnnounceOwner(const std::string& userId) {
    const std::vector<SocketId> sockets = server.SocketsOf(userId);
    // Every open socket of the account gets the same message with the same batch_id: with three
    // sockets open, three copies go out, each with batch_count 3. The owner is read here, so a
    // change must be stored before this is called.
    const JsonValue message = JsonValue::Object({{"nakamaId", userId},
                                                 {"mistraelUserId", OwnerOf(userId)},
                                                 {"timestamp", Now()},
                                                 {"batch_id", Guid::NewGuid().ToString()},
                                                 {"batch_count", sockets.size()}});
    for (const SocketId socket : sockets) {
        Notify(socket, "MistraelUserIdSwitch", message);
    }
}

void GameStorage::ReportStatus(const std::string& userId, SocketId socket) {
    JsonValue status = Summary(userId);
    status.Set("server_time", Now());
    // The game ignores a report whose batch id it has already seen.
    status.Set("batch_id", Guid::NewGuid().ToString());
    // GameServer lists a socket before it reports the connection, so the count includes this one.
    status.Set("batch_count", server.SocketsOf(userId).size());
    status.Set("error_code", static_cast<int>(Outcome::Ok));
    Notify(socket, "ConnectionStatusInfo", status);
}

void GameStorage::Notify(SocketId socket, const std::string& subject, const JsonValue& message) {
    // The message becomes text inside an object that itself becomes text, so reading it takes two
    // rounds of parsing.
    notifications.SendLive(socket,
                           {.subject = subject, .content = JsonValue::Object({{"content", message.Dump()}}).Dump()});
}

std::int64_t GameStorage::Now() const {
    return backend.clock.UtcNow().ToUnixSeconds();
}

}  // namespace brinehold::backend
