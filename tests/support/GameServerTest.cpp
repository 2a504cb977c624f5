/*
 * Starts a storage instance against the test's backend and keeps `storage` and `session` on the
 * newest one. The constructor goes through StartAs, so a test that calls StartAs again gets a
 * fresh pair and should read the members anew. LogIn and NewClient work from whichever session is
 * current.
 */
#include "support/GameServerTest.h"

#include "framework/services/ServiceLocator.h"
#include "platform/device/Settings.h"
#include "platform/net/Url.h"
#include "server/auth/NkAuthMethodCustom.h"
#include "server/storage/NkStorageService.h"

namespace brinehold {

GameServerTest::GameServerTest() {
    StartAs("phone");
}

void GameServerTest::StartAs(const std::string& installationId) {
    Restart();
    // The restarted application takes the backend's time before any storage exists, so both sides
    // start from the same clock.
    Time::SetWallClock(peers.clock.UtcNow());
    ServiceLocator::Instance().LoadServices({ServiceEntry::Of<INkStorageService>(MakeRef<NkStorageService>())});
    storage = MakeRef<NkStorageInstance>(Configuration(installationId));
    // Read only after the instance has been made, since the line above it is what sets up the
    // session for this configuration.
    session = NkStorageInstance::CurrentSession();
}

NkStorageInstanceConf GameServerTest::Configuration(const std::string& installationId) const {
    const Url url = Url::Parse(Settings::Get("gameServer.url"));
    return {.ServerName = url.host,
            .ServerPort = url.port,
            .ServerKey = Settings::Get("gameServer.key"),
            .ApiVersion = "1.0.0",
            .AppId = "test",
            .AppVersion = "1.2.3",
            .Platform = "Linux",
            .MistraelUserId = installationId,
            .DeviceId = installationId,
            .AuthMethod = MakeRef<NkAuthMethodCustom>()};
}

std::string GameServerTest::LogIn(const std::string& accountToken) {
    // A failed link is recorded as a test failure without ending the test.
    EXPECT_EQ(Await(storage->Link(accountToken, false)).errorId, NkError::ErrorOk.Id);
    return session->NakamaSessionInstance->UserId();
}

Ref<GameServerClient> GameServerTest::NewClient() const {
    return MakeRef<GameServerClient>("http", session->NakamaHost, session->NakamaPort, session->NakamaServerKey);
}

void GameServerTest::AddRpc(const std::string& name, backend::GameServer::Handler handler) {
    peers.Run([&](backend::Backend& backend) { backend.Get<backend::GameServer>().AddRpc(name, handler); });
}

}  // namespace brinehold
