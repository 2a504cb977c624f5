/*
 * Sends requests to a backend run by the fixture and checks how answers and failures reach the
 * frame loop. The test backend can be told to delay or lose answers, and it records what arrived,
 * which shows whether something was sent at all or sent twice. Results come as outcomes of a task
 * and are delivered when frames are stepped, so the tests wait with Await or StepUntil.
 */
#include "platform/net/Http.h"

#include <optional>

#include "platform/async/BackgroundWork.h"
#include "platform/async/FrameLoop.h"
#include "platform/net/Network.h"
#include "platform/net/Url.h"
#include "support/platform/BackendTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using namespace std::chrono_literals;
using backend::Request;
using backend::Response;

class HttpTest : public BackendTest {
protected:
    HttpTest() {
        peers.Run([](backend::Backend& backend) {
            for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
                backend.router.Add(method, "/echo/{name}", [](const Request& request) {
                    // The header strings together what the server understood, for example POST,
                    // a/b, 1&2 é and the extra header, while the body goes back unchanged.
                    const std::string seen = request.method + request.Parameter("name") + request.Parameter("q");
                    return Response{.headers = {{"X-Seen", seen + request.Header("x-extra")}}, .body = request.body};
                });
            }
        });
    }

    std::string Echo() const { return peers.Url() + "/echo/a"; }
};

TEST_F(HttpTest, CarriesMethodQueryHeadersAndBytesBothWays) {
    const std::string bytes("\0\xff\r\n", 4);
    // The escaped slash must stay inside the one path segment and be decoded afterwards. The query
    // also has a parameter called name, and the one from the path has to win.
    const std::string url = peers.Url() + "/echo/a%2Fb?" + Url::BuildQuery({{"q", "1&2 é"}, {"name", "ignored"}});
    for (const std::string method : {"POST", "PUT", "DELETE"}) {
        const HttpResponse response = Await(Http::Send({method, url, {{"X-Extra", "!"}}, bytes}));
        EXPECT_EQ(response.outcome, HttpOutcome::Success) << response.error;
        EXPECT_EQ(response.body, bytes);
        EXPECT_EQ(FindHeader(response.headers, "x-seen"), method + "a/b1&2 é!");
    }
}

TEST_F(HttpTest, EveryFailureIsAnOutcomeInALaterFrame) {
    // The answer is an hour away, so the limit of 0.05 seconds is what ends the request.
    peers.Inject({.path = "/slow", .delay = 1h});
    const std::pair<HttpRequest, HttpOutcome> cases[] = {
        {{.url = peers.Url() + "/nowhere"}, HttpOutcome::ErrorStatus},
        {{.url = peers.Url() + "/slow", .timeoutSeconds = 0.05f}, HttpOutcome::TimedOut},
        {{.url = "http://127.0.0.1:1/"}, HttpOutcome::ConnectionFailed},
        {{.url = "file:///etc/hostname"}, HttpOutcome::ConnectionFailed},
        {{.url = "/no/host"}, HttpOutcome::ConnectionFailed},
        {{.url = Echo(), .headers = {{"X-Extra", "a\r\nX-Forged: b"}}}, HttpOutcome::ConnectionFailed},
    };
    for (const auto& [request, outcome] : cases) {
        const Task<HttpResponse> task = Http::Send(request);
        // Even a failure known at once, such as an address without a host, is not delivered inside
        // the call, so callers meet one order of events.
        EXPECT_FALSE(task.IsCompleted());
        EXPECT_EQ(Await(task).outcome, outcome) << request.url;
        EXPECT_NE(task.Result().error, "");
    }
}

TEST_F(HttpTest, AChangeWhoseAnswerIsLostIsNotSentAgain) {
    // This request can leave an open connection for the next one to reuse. A client may be tempted
    // to repeat a request that fails on a reused connection, which could carry out a change twice.
    Await(Http::Send({.url = Echo()}));
    peers.Inject({.times = 1, .loseAnswer = true});
    EXPECT_EQ(Await(Http::Send({.method = "POST", .url = Echo()})).outcome, HttpOutcome::ConnectionFailed);
    // The loss is set for one time only, so a repeat would have succeeded and shown up as a third
    // request.
    EXPECT_EQ(peers.Requests().size(), 2u);
}

TEST_F(HttpTest, AnswersOfOneFrameComeInTheOrderOfTheirRequests) {
    peers.Inject({.path = "/slow", .delay = 30ms});
    std::vector<int> statuses;
    for (const std::string& url : {peers.Url() + "/slow", Echo()}) {
        Http::Send({.url = url}).ContinueWith(this, [&](Task<HttpResponse> done) {
            statuses.push_back(done.Result().status);
        });
    }
    StepUntil([&] { return statuses.size() == 2; });
    // The slow path has no route and gives 404. It is asked first and comes first, although the
    // answer to the second request is ready earlier.
    EXPECT_THAT(statuses, testing::ElementsAre(404, 200));
}

TEST_F(HttpTest, AnAnswerToARequestOfThisFrameWaitsForTheNextEvenWhenItIsAlreadyHere) {
    Await(Http::Send({.url = Echo()}));
    std::optional<Task<HttpResponse>> task;
    Slot<FrameLoop>().On(FramePhase::Input, this, [&] {
        // The handler runs in both frames, but the request is sent in the first one only.
        if (!task) {
            task = Http::Send({.url = Echo()});
            // The answer comes back before the frame takes its letters, which a busy machine would not manage.
            ASSERT_TRUE(Slot<BackgroundWork>().WaitUntilIdle(30));
        }
    });
    StepFrames();
    ASSERT_TRUE(task);
    // The answer was already back during the Input phase of that frame, and it is still held until
    // the next.
    EXPECT_FALSE(task->IsCompleted());
    StepFrames();
    ASSERT_TRUE(task->IsCompleted());
    EXPECT_EQ(task->Result().status, 200);
}

TEST_F(HttpTest, CancellingOrQuittingBreaksARequestOff) {
    peers.Inject({.delay = 1h});
    const CancellationTokenSource canceller;
    const Task<HttpResponse> task = Http::Send({.url = Echo()}, canceller.Token());
    canceller.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    // Cancelling completes the task at once and must also free the worker, which would otherwise
    // sit out the hour.
    EXPECT_TRUE(Slot<BackgroundWork>().WaitUntilIdle(30));

    const Task<HttpResponse> abandoned = Http::Send({.url = Echo()});
    // Ending the application must not wait for the open request, and its task is left without a
    // result.
    Restart();
    EXPECT_FALSE(abandoned.IsCompleted());
}

TEST_F(HttpTest, NothingIsSentWhileOfflineIsPretended) {
    EXPECT_TRUE(Network::IsReachable());
    Network::Simulate(NetworkReachability::NotReachable);
    EXPECT_FALSE(Network::IsReachable());
    EXPECT_EQ(Await(Http::Send({.url = Echo()})).outcome, HttpOutcome::ConnectionFailed);
    // An empty list shows that the failure was produced without contacting the server.
    EXPECT_TRUE(peers.Requests().empty());
}

}  // namespace
}  // namespace brinehold
