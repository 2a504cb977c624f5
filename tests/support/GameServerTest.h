#pragma once

#include <string>

#include "backend/game/GameServer.h"
#include "platform/net/game_server/GameServerClient.h"
#include "server/storage/NkStorageInstance.h"
#include "support/platform/BackendTest.h"

namespace brinehold {

/// The fixture of tests that talk to the game server without the rest of the game: a storage service that is
/// configured for the test's backend and not yet logged in.
class GameServerTest : public BackendTest {
protected:
    GameServerTest();

    /// Restarts the application as the installation with this user id. The preferences stay.
    void StartAs(const std::string& installationId);
    NkStorageInstanceConf Configuration(const std::string& installationId) const;
    /// Logs the session in and opens its socket. Gives the account's user id.
    std::string LogIn(const std::string& accountToken = "annes-token");
    /// A client beside the session's, for playing somebody else.
    Ref<GameServerClient> NewClient() const;
    void AddRpc(const std::string& name, backend::GameServer::Handler handler);

    Ref<NkStorageInstance> storage;
    Handle<NkStorageSession> session;
};

}  // namespace brinehold
