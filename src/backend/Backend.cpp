/*
 * Hosts the peers and passes their work through `Attempt`, which wraps it in a transaction and
 * turns exceptions into responses. Requests, socket messages, socket closings and delayed work all
 * take that path. The constructor makes every registered peer, and a peer that needs another gets
 * it made on demand, so the list ends up in order of dependency. The destructor relies on that
 * order.
 */
#include "backend/Backend.h"

#include "backend/http/Server.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/json/JsonValue.h"

namespace brinehold::backend {
namespace {

// Once 100 failures are waiting, further ones are logged but not kept until `TakeFailures` empties
// the list.
constexpr std::size_t MaxKeptFailures = 100;

// SQLite leaves foreign keys unenforced by default and keeps the setting per connection, so it is
// set at each opening. It has no effect inside a transaction, so the script has to run before the
// first one.
Sqlite::Connection OpenDatabase(const std::filesystem::path& file) {
    try {
        Sqlite::Connection database(file);
        database.RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
        return database;
    } catch (const Sqlite::Failure& failure) {
        throw IoError(Format("The backend cannot use {0}: {1}", file.string(), failure.what()));
    }
}

}  // namespace

// Members are initialised in the order in which the class declares them. `settings` needs
// `options` and `url`, so both must stay declared above it. `ReadContent` already runs at that
// point and may use nothing but `options`.
Backend::Backend(BackendOptions givenOptions, Server& server, Clock& clock)
    : options(std::move(givenOptions)),
      url(Format("http://127.0.0.1:{0}", server.Port())),
      settings(ReadContent(SettingsTable::FileName), options.dataFolder, url),
      clock(clock),
      database(OpenDatabase(options.dataFolder / "backend.db")),
      server(server) {
    // One transaction covers the making of all peers, so if one throws, what the earlier ones
    // wrote is undone too.
    Sqlite::Transaction transaction(database);
    for (const PeerType& type : PeerType::Registered()) {
        FindOrMake(type);
    }
    transaction.Commit();
}

Backend::~Backend() {
    // A peer is listed after those that it asked for, and may use them to the last.
    while (!peers.empty()) {
        // Removes the newest peer first. The vector's own destructor promises no such order.
        peers.pop_back();
    }
}

// The first folder that has the file wins, so an earlier folder can override a file of a later
// one.
std::string Backend::ReadContent(std::string_view address) const {
    for (const std::filesystem::path& folder : options.contentFolders) {
        if (std::optional<std::string> bytes = Files::ReadIfExists(folder / address)) {
            return std::move(*bytes);
        }
    }
    throw ContentError(Format("The backend finds no content file \"{0}\"", address));
}

// Nobody waits for an answer here, so the response that `Attempt` may return is dropped. An
// unexpected exception is still logged and kept.
void Backend::After(std::chrono::milliseconds delay, Action<> work) {
    server.After(delay, [this, work = std::move(work)] { Attempt(work); });
}

Response Backend::Answer(const Request& request) {
    Response answer;
    // The refusal takes precedence even if `answer` is already filled, as happens when the work
    // succeeds but the commit throws.
    const std::optional<Response> refusal = Attempt([&] { answer = router.Answer(request); });
    return refusal ? *refusal : answer;
}

SocketListener Backend::Accept(const Request& request, Ref<Socket> socket) {
    SocketListener peer;
    if (std::optional<Response> refusal = Attempt([&] { peer = router.Accept(request, socket); })) {
        throw Refusal(std::move(*refusal));
    }
    SocketListener guarded;
    guarded.received = [this, socket, received = peer.received](const std::string& message) {
        // Closing tells a client that waits for a reply that none will come.
        if (Attempt([&] { Invoke(received, message); })) {
            socket->Close();
        }
    };
    guarded.closed = [this, closed = peer.closed] { Attempt([&] { Invoke(closed); }); };
    return guarded;
}

std::vector<std::string> Backend::TakeFailures() {
    return std::exchange(failures, {});
}

Peer& Backend::FindOrMake(const PeerType& type) {
    for (const auto& [id, peer] : peers) {
        if (id == type.id) {
            return *peer;
        }
    }
    // The peer is listed only after it is made. If A asks for B while being made, B is listed
    // first and A second, so A is destroyed first. Two peers that ask for each other while being
    // made would recurse without end. References stay valid as the list grows, because it holds
    // pointers.
    std::unique_ptr<Peer> peer = type.make(*this);
    return *peers.emplace_back(type.id, std::move(peer)).second;
}

// An exception skips `Commit`. Refusals and malformed input count as the client's doing and are
// neither logged nor kept. Their handlers must stay above the one for `std::exception`, which
// answers with a fixed text and leaves the details to the log and the list.
std::optional<Response> Backend::Attempt(const Action<>& work) {
    try {
        Sqlite::Transaction transaction(database);
        work();
        transaction.Commit();
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return refusal.response;
    } catch (const JsonError& error) {
        return Response::Text(error.what(), Status::BadRequest);
    } catch (const FormatError& error) {
        return Response::Text(error.what(), Status::BadRequest);
    } catch (const std::exception& error) {
        const std::string failure = Format("[Backend] {0}: {1}", ErrorTypeName(error), error.what());
        Log::Error(failure);
        if (failures.size() < MaxKeptFailures) {
            failures.push_back(failure);
        }
        return Response::Text("Internal error", Status::InternalError);
    }
}

}  // namespace brinehold::backend
