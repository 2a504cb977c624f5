/*
 * Sends requests through three HTTP adapters to test peers and compares how each reports a good
 * answer, an error status, a lost answer and a late one. The engine and legacy adapters hand their
 * result to a callback, for which Answer steps frames; the task adapter is awaited and throws when
 * no answer comes. The last test checks the growing delays of ExponentialBackOff without any
 * request.
 */
#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoException.h"
#include "framework/http/AsyncHttpAdapter.h"
#include "framework/http/EngineWebRequestHttpAdapter.h"
#include "framework/http/ExponentialBackOff.h"
#include "framework/http/WWWHttpAdapter.h"
#include "platform/async/BackgroundWork.h"
#include "platform/async/Time.h"
#include "support/platform/BackendTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using namespace std::chrono_literals;

class HttpAdapterTest : public BackendTest {
protected:
    // The path /missing, used by several tests, is not set up here and is answered with 404. The
    // answer of /slow is delayed by an hour, far longer than a test waits.
    HttpAdapterTest() {
        peers.Inject({.path = "/fine", .answer = backend::Response::Text("ahoy")});
        peers.Inject({.path = "/lost", .loseAnswer = true});
        peers.Inject({.path = "/slow", .delay = 1h});
    }

    std::string At(const std::string& path) const { return peers.Url() + path; }

    ResponseData Answer() {
        StepUntil([&] { return answer.has_value(); });
        // The stored response is taken out, so the next wait cannot end on an old one.
        return *std::exchange(answer, std::nullopt);
    }

    std::optional<ResponseData> answer;
    const HttpResponseHandler keep = [this](const ResponseData& response) { answer = response; };
    EngineWebRequestHttpAdapter engine{MakeRef<RoutineController>(), 30};
    WWWHttpAdapter legacy{MakeRef<RoutineController>(), 30};
};

TEST_F(HttpAdapterTest, TheEngineAdapterTellsAnErrorStatusFromNoAnswer) {
    engine.Get(At("/fine"), keep, true, true);
    const ResponseData fine = Answer();
    EXPECT_EQ(fine.ErrorType, HttpError::None);
    // With both flags set the content arrives as bytes in RawBody, and Body stays empty.
    EXPECT_EQ(fine.Body, "");
    EXPECT_EQ(fine.RawBody, (HttpBytes{'a', 'h', 'o', 'y'}));
    EXPECT_TRUE(fine.Headers.value().contains("Content-Type"));

    engine.Get(At("/missing"), keep, true);
    const ResponseData missing = Answer();
    EXPECT_EQ(missing.ErrorType, HttpError::Client);
    EXPECT_EQ(missing.StatusCode, 404);
    EXPECT_EQ(missing.Body, "Not found");
    EXPECT_EQ(missing.ErrorMessage, "HTTP/1.1 404 Not Found");
    EXPECT_FALSE(missing.Headers);

    engine.Put(At("/lost"), "cargo", keep, false, {{"X-Flag", "black"}});
    // The answer is lost, not the request: the peer has recorded the method, body and header, yet
    // the adapter reports a network error without a status.
    EXPECT_EQ(Answer().ErrorType, HttpError::Network);
    const backend::Request put = peers.Requests("/lost").at(0);
    EXPECT_EQ(put.method + put.body + put.Header("X-Flag"), "PUTcargoblack");
}

TEST_F(HttpAdapterTest, SomeRequestsNeverCallBack) {
    const HttpResponseHandler never = [](const ResponseData&) { ADD_FAILURE(); };
    // An empty text body is not sent at all, while the empty byte body further down is; the one
    // request recorded for /fine/empty is that second one.
    engine.Post(At("/fine/empty"), "", never);
    StartRoutine(this, engine.ProcessRequest({.Method = HttpMethod::DELETE, .Url = At("/fine"), .Callback = never}));
    EXPECT_EQ(reports.Take("Method not supported: DELETE"), 1);
    // The adapter is a temporary, gone at the end of this statement, so its answer must not reach
    // the handler. Waiting for the next request gives a wrong callback the frames to show itself.
    EngineWebRequestHttpAdapter(MakeRef<RoutineController>(), 30).Get(At("/fine"), never);

    engine.Post(At("/fine/empty"), HttpBytes(), keep);
    EXPECT_EQ(Answer().Body, "ahoy");
    EXPECT_EQ(peers.Requests("/fine/empty").size(), 1u);
}

TEST_F(HttpAdapterTest, TheLegacyAdapterKnowsOneKindOfFailureAndNoStatus) {
    // This adapter reports the 404 and the lost answer alike as client errors and leaves the
    // status at 0, though it does fill the headers.
    legacy.Post(At("/missing"), "cargo", keep);
    const ResponseData missing = Answer();
    EXPECT_EQ(missing.ErrorType, HttpError::Client);
    EXPECT_EQ(missing.StatusCode, 0);
    EXPECT_TRUE(missing.Headers);

    legacy.Put(At("/lost"), "cargo", keep);
    EXPECT_EQ(Answer().ErrorType, HttpError::Client);
    legacy.Get(At("/fine"), keep, true);
    EXPECT_EQ(Answer().Body, "ahoy");
}

TEST_F(HttpAdapterTest, TheLegacyAdapterTimesOutOnScaledTime) {
    WWWHttpAdapter hasty(MakeRef<RoutineController>(), 1);
    // While the time scale is zero, the sixty frames do not count towards the one-second limit.
    // Afterwards 29 frames are still short of it, and four more pass it.
    Time::SetTimeScale(0);
    hasty.Post(At("/slow"), "cargo", keep);
    StepFrames(60);
    Time::SetTimeScale(1);
    StepFrames(29);
    EXPECT_FALSE(answer);
    StepFrames(4);
    EXPECT_EQ(answer.value().ErrorType, HttpError::Timeout);
    EXPECT_EQ(answer->Body, "Timeout");
    // The work must become idle although the peer would hold its answer for an hour, so the
    // timed-out request does not linger.
    EXPECT_TRUE(Slot<BackgroundWork>().WaitUntilIdle(30));
}

TEST_F(HttpAdapterTest, TheTaskAdapterFailsOnlyWithoutAnAnswer) {
    AsyncHttpAdapter adapter(30);
    adapter.SetDefaultRequestHeaders(HttpHeaderMap{{"X-Flag", "black"}});
    // Passing no headers leaves the earlier defaults in place, as the black X-Flag in the request
    // shows.
    adapter.SetDefaultRequestHeaders(std::nullopt);
    // An error status is an ordinary result here and does not throw.
    EXPECT_EQ(Await(adapter.Put(At("/missing"), "{}", "application/json", {})).status, 404);
    const backend::Request put = peers.Requests().at(0);
    EXPECT_EQ(put.Header("X-Flag") + " " + put.Header("Content-Type"), "black application/json; charset=utf-8");
    EXPECT_THAT([&] { Await(adapter.Post(At("/lost"), {}, {})); },
                testing::Throws<OrvoException>(
                    testing::Property(&OrvoException::ErrorCode, OrvoCoreErrors::HttpAdapterException)));
}

TEST_F(HttpAdapterTest, BackOffGrowsToItsCap) {
    ExponentialBackOff backOff;
    // Each delay is four times the last: 500, 2000, 8000 and so on to 2048000. The next would be
    // 8192000, so the cap of 3600000 applies from then on.
    for (const int expected : {500, 2000, 8000, 32000, 128000, 512000, 2048000, 3600000, 3600000}) {
        EXPECT_EQ(backOff.Next(), expected);
    }
}

}  // namespace
}  // namespace brinehold
