/*
 * Checks linking and unlinking of a storage under different log-in methods, which are chosen by
 * setting session->AuthMethod. The storage's calls report failure as an error id in the result.
 * Where the account matters, its user id is compared with the one a separate client gets for the
 * same identity.
 */
#include "server/auth/NkAuthMethodDevice.h"
#include "server/auth/NkAuthMethodFbDevice.h"
#include "server/auth/NkAuthMethodFbOnly.h"
#include "support/GameServerTest.h"

namespace brinehold {
namespace {

class NkAuthMethodTest : public GameServerTest {
protected:
    // Logs in with a client of its own, which leaves the session under test alone.
    std::string UserOf(IdentityKind kind, const std::string& id) {
        const Ref<GameServerClient> client = NewClient();
        return Await(client->Authenticate(kind, id))->UserId();
    }

    int StoredCount() { return Await(storage->GetStorageStatus()).recordCount; }
};

TEST_F(NkAuthMethodTest, UnlinkingTheLastIdentityDeletesTheStorageButOtherRefusalsDoNot) {
    LogIn("token");
    Await(storage->PostSetToStorage({{"gold", "1"}}));
    // The answer is used up by one call: the first Unlink gets the 400 and the record stays, the
    // second reaches the server and the record goes.
    peers.Inject({.path = "/game/call", .times = 1, .answer = backend::Response::Json(R"({"code":7})", 400)});

    EXPECT_EQ(Await(storage->Unlink("token")).errorId, NkError::ErrorNakamaAuthApiException.Id);
    EXPECT_EQ(StoredCount(), 1);
    EXPECT_TRUE(Await(storage->Unlink("token")).Success());
    EXPECT_EQ(StoredCount(), 0);
}

TEST_F(NkAuthMethodTest, AFailedLogInSaysWhy) {
    EXPECT_EQ(Await(storage->Link(" ", false)).errorId, NkError::ErrorAuthNullSession.Id);

    // The log-in is answered, but "x" is no usable session token, so this is a different error
    // from a refusal by the server.
    peers.Inject({.path = "/game/login", .times = 1, .answer = backend::Response::Json(R"({"token":"x"})")});
    EXPECT_EQ(Await(storage->Link("token", false)).errorId, NkError::ErrorNakamaAuthException.Id);

    session->NakamaServerKey = "wrong";
    // The client is built again so that it takes up the changed key.
    session->InitializeNakamaClient(true);
    EXPECT_EQ(Await(storage->Link("token", false)).errorId, NkError::ErrorNakamaAuthApiException.Id);

    // The wrong key is still in force, yet the missing method is what gets reported, so it is
    // checked before the server is asked.
    session->AuthMethod = {};
    EXPECT_EQ(Await(storage->Link("token", false)).errorId, NkError::ErrorNullAuthMethod.Id);
}

TEST_F(NkAuthMethodTest, TheDeviceMethodIgnoresTheToken) {
    session->AuthMethod = MakeRef<NkAuthMethodDevice>();
    EXPECT_EQ(LogIn("anything"), UserOf(IdentityKind::Device, "phone"));
}

TEST_F(NkAuthMethodTest, TheSocialMethodLogsInByItsToken) {
    session->AuthMethod = MakeRef<NkAuthMethodFbOnly>();
    EXPECT_EQ(LogIn("friend"), UserOf(IdentityKind::Social, "friend"));
    EXPECT_EQ(Await(storage->Unlink("stranger")).errorId, NkError::ErrorFbAuthApiException.Id);
}

TEST_F(NkAuthMethodTest, RelinkingMovesTheDeviceAndTheSessionToTheSocialAccount) {
    session->AuthMethod = MakeRef<NkAuthMethodFbDevice>();
    // Logging in here first makes the social account exist, which is what turns the plain Link
    // into a conflict. Passing true resolves it by moving the device over.
    const std::string socialUser = UserOf(IdentityKind::Social, "friend");
    EXPECT_EQ(Await(storage->Link("friend", false)).errorId, NkError::ErrorAlreadyLinked.Id);

    EXPECT_TRUE(Await(storage->Link("friend", true)).Success());
    EXPECT_EQ(UserOf(IdentityKind::Device, "phone"), socialUser);
    EXPECT_EQ(session->NakamaSessionInstance->UserId(), socialUser);
    EXPECT_TRUE(Await(storage->Unlink("friend")).Success());
}

}  // namespace
}  // namespace brinehold
