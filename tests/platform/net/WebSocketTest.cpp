/*
 * Runs a client socket against a backend that the test itself sets up, and checks message order,
 * closing, refusal and rejoining. The fixture's constructor adds an echo route at /ws and records
 * what the socket's received and closed events bring. The peer's answers come later than the calls
 * that ask for them, so the tests step frames before they look at those lists.
 */
#include "platform/net/WebSocket.h"

#include "platform/async/BackgroundWork.h"
#include "support/platform/BackendTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

class WebSocketTest : public BackendTest {
protected:
    WebSocketTest() {
        peers.Run([this](backend::Backend& backend) {
            backend.router.AddSocket("/ws", [this](const backend::Request& request, Ref<backend::Socket> client) {
                if (request.Parameter("token") != "good") {
                    throw backend::Refusal(backend::Status::Unauthorized, "Who goes there?");
                }
                // Goes out before the listener is returned, so the greeting precedes every echo.
                client->Send("welcome");
                const auto echo = [client](const std::string& text) {
                    text == "bye" ? client->Close() : client->Send(text);
                };
                return backend::SocketListener{echo, [closes = closesSeenByPeer] { ++*closes; }};
            });
        });
        socket.received.Add(this, [this](const std::string& text) { received.push_back(text); });
        socket.closed.Add(this, [this](const std::string& cause) { closes.push_back(cause); });
    }

    void Connect(const std::string& token, const std::string& scheme = "ws") {
        Await(socket.Connect(scheme + peers.Url().substr(4) + "/ws?token=" + token, 30));
    }

    // Shared with the listener, which holds its own copy of the pointer, so a close that the peer
    // notices late still finds the counter after the fixture has gone.
    std::shared_ptr<std::atomic<int>> closesSeenByPeer = std::make_shared<std::atomic<int>>();
    WebSocket socket;
    std::vector<std::string> received;
    std::vector<std::string> closes;
};

TEST_F(WebSocketTest, MessagesKeepTheirOrderAndEitherSideCanClose) {
    Connect("good");
    const std::string large(300000, 'x');
    for (const std::string& text : {large, std::string("two"), std::string("bye")}) {
        socket.Send(text);
    }
    StepUntil([&] { return closes.size() == 1; });
    EXPECT_THAT(received, ElementsAre("welcome", large, "two"));
    EXPECT_THROW(socket.Send("late"), SocketError);

    Connect("good");
    socket.Close();
    // The peer counts both closes, its own after "bye" and the client's here. Its count can lag
    // behind the client's event, so both are waited for.
    StepUntil([&] { return closes.size() == 2 && *closesSeenByPeer == 2; });
    EXPECT_THAT(closes, ElementsAre("", ""));
}

TEST_F(WebSocketTest, AMessageCountsAsBackgroundWorkUntilItsReplyIsThere) {
    Connect("good");
    for (int round = 0; round < 50; ++round) {
        socket.Send("first");
        socket.Send(std::to_string(round));
        ASSERT_TRUE(Slot<BackgroundWork>().WaitUntilIdle(30));
        StepFrames();
        // Had the work counted as done after the first reply, the last entry would be "first" and
        // not the number.
        ASSERT_EQ(received.back(), std::to_string(round));
    }
}

TEST_F(WebSocketTest, APushThatTheBackendSentBeforeAFrameArrivesInIt) {
    // What one socket says goes out to the others, so that they hear it unasked.
    auto listeners = std::make_shared<std::vector<Ref<backend::Socket>>>();
    peers.Run([listeners](backend::Backend& backend) {
        backend.router.AddSocket("/relay", [listeners](const backend::Request&, Ref<backend::Socket> client) {
            listeners->push_back(client);
            const auto relay = [listeners, client](const std::string& text) {
                for (const Ref<backend::Socket>& other : *listeners) {
                    if (other != client) {
                        other->Send(text);
                    }
                }
            };
            return backend::SocketListener{relay, {}};
        });
    });
    const std::string relay = "ws" + peers.Url().substr(4) + "/relay";
    WebSocket speaker;
    Await(socket.Connect(relay, 30));
    Await(speaker.Connect(relay, 30));
    // Large enough that the push is still on its way when the speaker hears its own receipt.
    const std::string news(2 << 20, 'n');
    for (std::size_t round = 1; round <= 10; ++round) {
        speaker.Send(news);
        StepFrame();
        // This route sends no greeting, so the count of messages equals the round, and a push that
        // came a frame late would leave it one short.
        ASSERT_EQ(received.size(), round);
    }
    // The relay handlers hold the list and the list holds the sockets; emptying it drops those
    // references.
    peers.Run([listeners](backend::Backend&) { listeners->clear(); });
}

TEST_F(WebSocketTest, ARefusalIsToldApartFromOtherFailures) {
    EXPECT_THAT([&] { Connect("bad"); }, testing::ThrowsMessage<SocketRefusedError>("401 Unauthorized"));
    EXPECT_THROW(Connect("good", "wss"), SocketError);
    EXPECT_FALSE(socket.IsConnecting());
    // Neither attempt got as far as an open socket, so there was nothing to report as closed.
    EXPECT_TRUE(closes.empty());
}

TEST_F(WebSocketTest, ABackendThatGoesDownBreaksTheSocketAndCanBeRejoined) {
    Connect("good");
    peers.SetDown(true);
    StepUntil([&] { return !closes.empty(); });
    // An orderly close gives an empty cause, as the first test shows; a broken connection has to
    // name one.
    EXPECT_NE(closes.at(0), "");
    EXPECT_THROW(Connect("good"), SocketError);

    peers.SetDown(false);
    Connect("good");
    EXPECT_TRUE(socket.IsConnected());
}

}  // namespace
}  // namespace brinehold
