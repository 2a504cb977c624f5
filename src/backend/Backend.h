#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/BackendOptions.h"
#include "backend/Clock.h"
#include "backend/Peer.h"
#include "backend/http/Router.h"
#include "platform/device/Settings.h"
#include "platform/device/Sqlite.h"

namespace brinehold::backend {

class Server;

/// What the peers share: the routes, one database, the clock and the settings.
///
/// All of it belongs to the server's thread, so peers need no locks. Each request, socket message and timer runs in
/// one transaction, which an exception undoes.
class Backend {
public:
    Backend(BackendOptions options, Server& server, Clock& clock);
    ~Backend();

    /// The one peer of this type, made now if its turn has not come yet.
    template <class T>
    T& Get() {
        return static_cast<T&>(FindOrMake(PeerType::Of<T>()));
    }

    /// A file below the content folders. Throws `ContentError` when there is none.
    std::string ReadContent(std::string_view address) const;
    /// Runs `work` after this much real time.
    void After(std::chrono::milliseconds delay, Action<> work);

    Response Answer(const Request& request);
    /// Throws a `Refusal` when the socket is turned down.
    SocketListener Accept(const Request& request, Ref<Socket> socket);
    /// The peers' own failures since the last call: each was logged, and answered with status 500.
    std::vector<std::string> TakeFailures();

    const BackendOptions options;
    /// Such as "http://127.0.0.1:7350".
    const std::string url;
    const SettingsTable settings;
    Clock& clock;
    Router router;
    Sqlite::Connection database;

private:
    Peer& FindOrMake(const PeerType& type);
    /// Runs `work` in a transaction. When it throws, the result is the answer that this deserves.
    std::optional<Response> Attempt(const Action<>& work);

    Server& server;
    std::vector<std::pair<TypeId, std::unique_ptr<Peer>>> peers;
    std::vector<std::string> failures;
};

}  // namespace brinehold::backend
