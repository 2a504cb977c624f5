/*
 * Sends requests from the REST adapters to a test backend and checks signing, validation, error
 * mapping and what reaches the log. The backend and the adapters share one secret, so answers can
 * be signed on one side and verified on the other. Results arrive through the two handlers of the
 * fixture, which turn them into short texts that Outcome waits for and returns. Tests that need a
 * bad answer inject it into the peers before sending.
 */
#include "backend/rest/RestService.h"
#include "framework/context/ContextBuilder.h"
#include "framework/errors/OrvoException.h"
#include "framework/http/EngineWebRequestHttpAdapter.h"
#include "framework/rest/AbstractApiAdapter.h"
#include "framework/rest/AbstractRestAdapter.h"
#include "framework/rest/AdapterConfig.h"
#include "framework/rest/RestUtils.h"
#include "platform/async/Time.h"
#include "support/platform/BackendTest.h"

namespace brinehold {
namespace {

using backend::Response;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char Secret[] = "parley";
constexpr char Token[] = "s3cr3t";

struct BoardRequest : RestBaseRequest {
    using RestBaseRequest::RestBaseRequest;

    std::string accountToken = Token;

    REST_RECORD(BoardRequest, RestBaseRequest, accountToken);
};

struct BoardResponse : RestBaseResponse {
    // Builds the text the answer's header is checked against. It covers the timestamp and the
    // berth, in the same way as the backend signs them, so a change to either breaks the match.
    std::string CreateValidationString(const std::string& secret) const override {
        return berth ? SignedText(secret, responseTimestamp, *berth) : "";
    }

    // Optional, so an answer without a berth can be told from berth 0. An absent one prints as
    // nothing.
    std::optional<int> berth;

    REST_RECORD(BoardResponse, RestBaseResponse, berth);
};

Ref<IHttpAdapter> Transport() {
    return MakeRef<EngineWebRequestHttpAdapter>(MakeRef<RoutineController>(), 30);
}

// Republishes the base class's request methods as public, so the tests can call them directly.
struct HarbourAdapter : AbstractApiAdapter {
    HarbourAdapter(EnvironmentUrlMap urls, Ref<IHttpAdapter> transport = Transport())
        : AbstractApiAdapter("Harbour", {"HARBOUR-API", "1.0", Secret, std::move(urls)}, transport) {}

    using AbstractApiAdapter::Get;
    using AbstractApiAdapter::Post;
    using AbstractApiAdapter::Put;
};

#pragma clang diagnostic ignored "-Wdeprecated-declarations"
// The base class is deprecated, which is why the warning is switched off above.
struct OldHarbourAdapter : AbstractRestAdapter {
    explicit OldHarbourAdapter(EnvironmentUrlMap urls) : AbstractRestAdapter(std::move(urls), Secret, false) {
        // The base constructor takes no transport, so it has to be set here before the first
        // request.
        httpAdapter = Transport();
    }

    using AbstractRestAdapter::DoHttpAdapterGET;
    using AbstractRestAdapter::DoHttpAdapterPOST;
};

class RestAdapterTest : public BackendTest {
protected:
    RestAdapterTest() {
        // Requests carry this value as their appId, so it must be in the context before the first
        // one is built.
        ContextBuilder::Create().BeginContext("ctx/common").PutData("appid", "brine");
        // At this level request and answer bodies are logged. Otherwise the checks that no token
        // is logged would pass without proving anything.
        Logger::Global()->SetLevel(LogLevel::Debug);
        peers.Run([](backend::Backend& backend) {
            const backend::RestService harbour(backend, "/harbour", Secret);
            const auto board = [](const backend::RestCall& call) {
                // The second list holds the signed parts and must agree with
                // BoardResponse::CreateValidationString. The token is sent back as well, so a leak
                // from the answer would show in the log.
                return call.Signed(JsonValue::Object({{"berth", 7}, {"accountToken", Token}}), {"7"});
            };
            harbour.Get("/board", board);
            harbour.Post("/board", board);
            harbour.Put("/board", [board](const backend::RestCall& call) {
                // Only PUT demands a signed request; GET and POST accept an unsigned one.
                call.RequireSignature({"appId", "userId"});
                return board(call);
            });
        });
    }

    /// "ok" and the berth, or the error's code, kind and message.
    std::string Outcome() {
        // Runs the application until a handler has spoken. The count catches a request that calls
        // two handlers by then, and the exchange empties the list for the next request.
        StepUntil([&] { return !outcomes.empty(); });
        EXPECT_EQ(outcomes.size(), 1u);
        return std::exchange(outcomes, {}).at(0);
    }

    // Posts one unsigned request and waits for its result. Skipping validation lets injected
    // answers without a signature through.
    std::string Board(bool skipValidation = false) {
        adapter.Post<BoardResponse>(BoardRequest("anne", "1.0"), "/board", succeed, fail, skipValidation);
        return Outcome();
    }

    // Declared before adapter, whose initialiser reads it. Both are set up before the
    // constructor's body starts the backend, so the address must already be known.
    const EnvironmentUrlMap urls{{Environment::Production, peers.Url() + "/harbour"}};
    HarbourAdapter adapter{urls};
    std::vector<std::string> outcomes;
    const Action<Ref<BoardResponse>> succeed = [this](Ref<BoardResponse> response) {
        outcomes.push_back(Format("{0} {1}", response->status, response->berth));
    };
    const RestConsts::InternalErrorHandler fail = [this](Ref<RestErrorResponse> error) {
        outcomes.push_back(Format("{0} {1} {2}", error->errorCode, error->errorType, error->errorMessage));
    };
};

TEST_F(RestAdapterTest, ASignedAnswerIsAcceptedAndNoTokenIsLogged) {
    // Pins the clock so that requestTimestamp in the body below is exact.
    Time::SetWallClock(DateTime::FromUnixSeconds(1700000000));
    EXPECT_EQ(Board(), "ok 7");
    // Compares the whole body, so an extra field fails the test. Unset fields such as header and
    // segments are sent as null.
    EXPECT_EQ(JsonValue::Parse(peers.Requests().at(0).body), JsonValue::Object({{"accountToken", Token},
                                                                                {"requestTimestamp", 1700000000},
                                                                                {"header", nullptr},
                                                                                {"appId", "brine"},
                                                                                {"appVersion", BuildInfo::Version()},
                                                                                {"userId", "anne"},
                                                                                {"platform", "android"},
                                                                                {"segments", nullptr},
                                                                                {"sdkVersion", "1.0"}}));
    // Shows that the answer was logged at all, which gives the two checks after it their meaning.
    EXPECT_TRUE(reports.Logged(R"("berth":7)"));
    EXPECT_FALSE(reports.Logged(Token));
    EXPECT_FALSE(reports.Logged(Secret));

    adapter.Get<BoardResponse>("/board", {{"b", "2"}, {"a", "1&"}}, succeed, fail);
    EXPECT_EQ(Outcome(), "ok 7");
    // Parameters keep the order they were given in and are not sorted by name.
    EXPECT_EQ(peers.Requests().at(1).query, "b=2&a=1");
}

TEST_F(RestAdapterTest, ATamperedAnswerIsRefused) {
    // The first two alter signed values. Lower-casing the header shows that the comparison minds
    // upper and lower case. The others drop the header, the status, or the signed fields, and a
    // well-formed header must not make up for a missing berth.
    const Action<JsonValue&> changes[] = {
        [](JsonValue& json) { json["berth"] = 8; },
        [](JsonValue& json) { json["responseTimestamp"] = 1; },
        [](JsonValue& json) { json["header"] = Strings::ToLower(json["header"].AsString()); },
        [](JsonValue& json) { json.Remove("header"); },
        [](JsonValue& json) { json.Remove("status"); },
        [](JsonValue& json) {
            json = JsonValue::Object({{"status", "ok"}, {"header", RestUtils::HashOf("")}});
        },
    };
    for (const Action<JsonValue&>& change : changes) {
        // The change is captured by copy and applied to one answer only, so each round of the loop
        // is tampered with in its own way.
        peers.Inject({.times = 1, .tamper = [change](Response& response) {
                          JsonValue json = JsonValue::Parse(response.body);
                          change(json);
                          response.body = json.Dump();
                      }});
        EXPECT_EQ(Board(), "10000 Unknown response validation has failed");
    }
}

TEST_F(RestAdapterTest, EachKindOfAnswerReachesTheRightHandler) {
    const std::string closed = R"({"status":"error","errorCode":10002,"errorMessage":"closed"})";
    // With validation skipped, an empty object counts as success without a berth. An error body
    // keeps its own code and message even under HTTP 200; a failing HTTP status turns its kind
    // from Unknown to Client. A body without a usable error gives 10000. With a 404, null parses
    // as JSON and yields Client, while an empty or HTML body yields Unknown.
    const std::pair<Response, std::string> cases[] = {
        {Response::Json("{}"), "ok "},
        {Response::Json(closed), "10002 Unknown closed"},
        {Response::Json(closed, 500), "10002 Client closed"},
        {Response::Json("null"), "10000 Unknown response deserialization has failed"},
        {Response::Json("null", 404), "10000 Client HTTP/1.1 404 Not Found"},
        {Response::Json("", 404), "10000 Unknown HTTP/1.1 404 Not Found"},
        {Response::Text("<html>", 404), "10000 Unknown HTTP/1.1 404 Not Found"},
    };
    for (const auto& [answer, expected] : cases) {
        peers.Inject({.times = 1, .answer = answer});
        EXPECT_EQ(Board(true), expected) << answer.body;
    }
}

TEST_F(RestAdapterTest, AnUnreadableAnswerIsReportedWithoutItsText) {
    // The JSON breaks off inside the token: 17 bytes up to the opening quote plus 6 of the token
    // make the 23 reported below.
    peers.Inject({.answer = Response::Json(std::string(R"({"accountToken":")") + Token)});
    EXPECT_EQ(Board(), "10000 Unknown response deserialization has failed");
    EXPECT_THAT(reports.TakeAll(), testing::ElementsAre(testing::Not(HasSubstr(Token))));
    // Logged still finds a line after TakeAll has emptied the reports, so both can be checked in
    // one test.
    EXPECT_TRUE(reports.Logged("Unable to deserialize json string of 23 bytes"));
    EXPECT_FALSE(reports.Logged(Token));
}

TEST_F(RestAdapterTest, ARequestIsSignedAsTheServiceExpects) {
    EXPECT_EQ(RestUtils::HashOf("abc"), "OTAwMTUwOTgzY2QyNGZiMGQ2OTYzZjdkMjhlMTdmNzI=");
    // The parts are joined by dashes with the secret last. An empty part keeps its place, which
    // gives two dashes in a row; no parts at all give no header.
    EXPECT_EQ(RestUtils::CreateHeaderHash("s", {"a", "", "b"}), RestUtils::HashOf("a--b-s"));
    EXPECT_FALSE(RestUtils::CreateHeaderHash("s", {}));

    BoardRequest request("anne", "1.0");
    // The parts must stand in the order that the PUT route requires, appId before userId.
    request.header = RestUtils::CreateHeaderHash(Secret, {request.appId, request.userId});
    adapter.Put<BoardResponse>(request, "/board", succeed, fail);
    EXPECT_EQ(Outcome(), "ok 7");
    // The user changes but the header does not, so the signature no longer fits and the backend
    // answers 10006.
    request.userId = "mary";
    adapter.Put<BoardResponse>(request, "/board", succeed, fail);
    EXPECT_THAT(Outcome(), testing::StartsWith("10006 Client"));
}

TEST_F(RestAdapterTest, OnlyWrongArgumentsThrow) {
    // Takes a temporary adapter, so each case can have its own broken setup.
    const auto get = [&](HarbourAdapter&& client, const char* path) {
        client.Get<BoardResponse>(path, {}, succeed, fail);
    };
    EXPECT_THAT([&] { get({urls}, ""); }, ThrowsMessage<OrvoException>(HasSubstr("60400019")));
    EXPECT_THAT([&] { get({EnvironmentUrlMap()}, "/board"); }, ThrowsMessage<OrvoException>(HasSubstr("60400018")));
    EXPECT_THAT([] { BoardResponse().FromJson("[1]"); }, ThrowsMessage<OrvoException>(HasSubstr("60400017")));
    get({urls, nullptr}, "/board");
    // A missing transport is no wrong argument: it is reported through the error handler. The
    // temporary adapter is already gone when Outcome starts to wait.
    EXPECT_THAT(Outcome(), testing::StartsWith("10000 Unknown Exception: "));
}

TEST_F(RestAdapterTest, TheOlderAdapterFillsInThePlatformAndChecksAlike) {
    OldHarbourAdapter old(urls);
    // The older handlers receive a second text, which these wrappers drop so that the fixture's
    // handlers can be reused.
    const auto onSuccess = [&](Ref<BoardResponse> response, const std::string&) { succeed(response); };
    const auto onError = [&](Ref<RestErrorResponse> error, const std::string&) { fail(error); };
    // Built without a user or a version; the adapter itself adds the platform checked below.
    BoardRequest request;
    old.DoHttpAdapterPOST<BoardResponse>(request, "/board", onSuccess, onError);
    EXPECT_EQ(Outcome(), "ok 7");
    EXPECT_THAT(peers.Requests().at(0).body, HasSubstr(R"("platform":"android")"));

    // The answer is well formed apart from its header, so only the signature check can refuse it.
    // The older adapter words that refusal differently.
    peers.Inject({.answer = Response::Json(R"({"status":"ok","header":"forged","berth":1})")});
    old.DoHttpAdapterGET<BoardResponse>("/board", {}, onSuccess, onError);
    EXPECT_EQ(Outcome(), "10000 Unknown Cannot parse error response");

    AdapterConfig config;
    // An empty configuration does not pass validation.
    EXPECT_FALSE(config.Validate());
}

}  // namespace
}  // namespace brinehold
