/*
 * Runs the game client against a test server and checks paging of notifications, expired tokens,
 * the order of pushes and replies, and calls on a broken socket. Tests reach into the server
 * through peers, either to run code on it or to move its clock, and then look at what the client
 * gets back.
 */
#include "backend/game/GameNotifications.h"
#include "platform/net/game_server/GameServerSocket.h"
#include "support/GameServerTest.h"

namespace brinehold {
namespace {

using backend::GameCall;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class GameServerClientTest : public GameServerTest {
protected:
    // Sends from inside the server, so a notification can go to a user who has never logged in
    // here, such as "mary".
    void Notify(const std::string& userId, const std::string& subject) {
        peers.Run([&](backend::Backend& backend) {
            backend.Get<backend::GameNotifications>().Send(userId, {.subject = subject});
        });
    }

    Ref<GameServerSocket> Connect() {
        const Ref<GameServerSocket> socket = client->CreateSocket();
        Await(socket->Connect(anne, false, 10, "en"));
        return socket;
    }

    // Declaration order matters: members are initialised from top to bottom, and anne's session is
    // obtained through this client.
    const Ref<GameServerClient> client = NewClient();
    const Ref<GameServerSession> anne = Await(client->Authenticate(IdentityKind::Custom, "anne"));
};

auto HasSubject(const std::string& subject) {
    return Field(&ServerNotification::subject, subject);
}

TEST_F(GameServerClientTest, ACursorPagesThroughTheUsersOwnNotifications) {
    Notify(anne->UserId(), "first");
    Notify("mary", "private");
    Notify(anne->UserId(), "second");

    // A page of 1 stops after "first", so the cursor has to resume between two of anne's
    // notifications, with mary's sent in between.
    const auto first = Await(client->ListNotifications(anne, 1, ""));
    const auto second = Await(client->ListNotifications(anne, 100, first.cacheableCursor));
    const auto third = Await(client->ListNotifications(anne, 100, second.cacheableCursor));
    EXPECT_THAT(first.notifications, ElementsAre(HasSubject("first")));
    EXPECT_THAT(second.notifications, ElementsAre(HasSubject("second")));
    EXPECT_THAT(third.notifications, IsEmpty());
    // An empty page hands back the cursor it was given, so the client keeps its place for the next
    // request.
    EXPECT_EQ(third.cacheableCursor, second.cacheableCursor);
}

TEST_F(GameServerClientTest, AnOldTokenIsRefusedOnBothTransportsAndThenRefreshed) {
    AddRpc("hail", [](const GameCall& call) { return call.userId; });
    const Ref<GameServerSocket> socket = Connect();
    EXPECT_THROW(Await(client->Rpc(GameServerSession::Restore(anne->RefreshToken()), "hail", "")), ApiResponseError);

    // Only the server's clock moves. The client still takes its token for valid, sends it, and is
    // refused on both transports.
    peers.clock.Set(peers.clock.UtcNow().AddDays(8));
    EXPECT_THROW(Await(client->Rpc(anne, "hail", "")), ApiResponseError);
    EXPECT_THROW(Await(socket->Rpc("hail", "")), ApiResponseError);

    // Now the client's clock agrees with the server's, so it sees that the token has run out and
    // renews it before calling. The socket opened earlier works again too.
    Time::SetWallClock(peers.clock.UtcNow());
    EXPECT_THAT(Await(client->Rpc(anne, "hail", "")), testing::HasSubstr(anne->UserId()));
    EXPECT_NO_THROW(Await(socket->Rpc("hail", "")));
}

TEST_F(GameServerClientTest, APushFollowsTheReplyAndIsDroppedWithARefusedCall) {
    peers.Run([](backend::Backend& backend) {
        auto& server = backend.Get<backend::GameServer>();
        server.AddRpc("push", [&server](const GameCall& call) {
            // The push is made before the body is checked. For "{}" the missing state then refuses
            // the call, so the push must be held back until the outcome is known; for a good call
            // it goes out after the reply.
            server.Push(call.socket, "streamState", call.body);
            return call.RequireText("state");
        });
    });
    const Ref<GameServerSocket> socket = Connect();
    std::vector<std::string> order;
    socket->receivedStreamState.Add(this, [&](const StreamState& pushed) { order.push_back(pushed.state); });

    EXPECT_THROW(Await(socket->Rpc("push", "{}")), ApiResponseError);
    socket->Rpc("push", R"({"state":"push"})").WhenCompleted(this, [&] { order.push_back("reply"); });
    StepUntil([&] { return order.size() >= 2; });
    EXPECT_THAT(order, ElementsAre("reply", "push"));
}

TEST_F(GameServerClientTest, ASocketThatBreaksFailsItsCalls) {
    const Ref<GameServerSocket> socket = Connect();
    peers.SetDown(true);
    // JoinMatch reports the break through its awaited task, while SendMatchState throws straight
    // from the call.
    EXPECT_THROW(Await(socket->JoinMatch("any")), SocketError);
    EXPECT_THROW(socket->SendMatchState("any", 2, ""), SocketError);
}

}  // namespace
}  // namespace brinehold
