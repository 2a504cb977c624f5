/*
 * Tests the local backend through real HTTP requests, using the analytics endpoint as the simplest
 * one that stores something. Most tests post to it and then count the stored events, which shows
 * whether a request took effect and not only what it answered. They cover restarts, refused
 * requests, a failing handler, injected faults and start-ups that have to be refused.
 */
#include "backend/analytics/AnalyticsSink.h"
#include "platform/device/Files.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "support/platform/BackendTest.h"

namespace brinehold::backend {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::size_t EventCount(LocalBackend& peers) {
    return peers.Run([](Backend& backend) { return backend.Get<AnalyticsSink>().Events().size(); });
}

class LocalBackendTest : public BackendTest {
protected:
    HttpResponse Post(const std::string& url, std::string body = "{}") {
        return Await(Http::Send({.method = "POST", .url = url, .body = std::move(body)}));
    }

    const std::string analytics = Settings::Get("analytics.url");
};

TEST_F(LocalBackendTest, StateOutlivesTheBackend) {
    // A folder of its own, because the fixture's backend is running on another one and a folder in
    // use is refused.
    const BackendOptions other{.dataFolder = dataFolder.Path() / "other"};
    {
        // The inner block ends the first backend before the second opens the same folder.
        LocalBackend first(other);
        EXPECT_EQ(Post(first.Url() + "/analytics/").body, "ok");
    }
    LocalBackend second(other);
    EXPECT_EQ(EventCount(second), 1u);
}

TEST_F(LocalBackendTest, BadRequestsAreRefusedAndTheNextIsServed) {
    EXPECT_EQ(Post(analytics, "{").status, Status::BadRequest);
    EXPECT_EQ(Post(analytics + "?a=%zz").status, Status::BadRequest);
    EXPECT_EQ(Post(analytics + "elsewhere").status, Status::NotFound);
    EXPECT_EQ(Await(Http::Send({.url = analytics})).status, Status::MethodNotAllowed);
    // The body is still valid JSON, two bytes over the limit, so its size is the only reason to
    // refuse it.
    EXPECT_NE(Post(analytics, "{}" + std::string(Server::MaxMessageSize, ' ')).outcome, HttpOutcome::Success);
    EXPECT_EQ(Post(analytics).body, "ok");
    // Only the last post was stored, so none of the refused ones left an event.
    EXPECT_EQ(EventCount(peers), 1u);
}

TEST_F(LocalBackendTest, APeerThatFailsLeavesNothingBehind) {
    peers.Run([](Backend& backend) {
        backend.router.Add("POST", "/broken", [&backend](const Request&) -> Response {
            // Stores an event through the normal route before the handler throws. The count of 0
            // below shows that this write is undone along with the failed request.
            backend.Answer({.method = "POST", .path = "/analytics", .body = "{}"});
            throw Error("broken on purpose");
        });
    });
    EXPECT_EQ(Post(peers.Url() + "/broken").status, Status::InternalError);
    EXPECT_EQ(EventCount(peers), 0u);
    EXPECT_THAT(peers.Run([](Backend& backend) { return backend.TakeFailures(); }),
                testing::ElementsAre(HasSubstr("broken on purpose")));
}

TEST_F(LocalBackendTest, FaultsStrikeInTurnAndWearOff) {
    // Aimed at another path, so it never strikes here although it is first in the list.
    peers.Inject({.path = "/other", .loseAnswer = true});
    peers.Inject({.path = "/analytics", .times = 1, .answer = Response::Text("busy", Status::Unavailable)});
    // Names no path, so it fits any request. The first post uses up the "busy" fault alone, which
    // leaves this one for the second.
    peers.Inject({.times = 1, .tamper = [](Response& response) { response.body += "?"; }});
    EXPECT_EQ(Post(analytics).body, "busy");
    EXPECT_EQ(Post(analytics).body, "ok?");
    peers.SetDown(true);
    EXPECT_EQ(Post(analytics).outcome, HttpOutcome::ConnectionFailed);
    peers.SetDown(false);
    EXPECT_EQ(Post(analytics).body, "ok");
    // The two events are those of "ok?" and "ok". A tampered answer comes from a request that was
    // carried out, while "busy" and the lost connection stored nothing.
    EXPECT_EQ(EventCount(peers), 2u);
}

TEST_F(LocalBackendTest, SaysWhyItCannotStart) {
    const std::filesystem::path damaged = dataFolder.Path() / "damaged";
    Files::Write(damaged / "backend.db", std::string(4096, 'x'));
    // In turn: the folder of the running fixture, a free folder with a port already taken, and a
    // file that is no database.
    const std::pair<BackendOptions, std::string> cases[] = {
        {{dataFolder.Path() / "backend"}, "already using"},
        {{dataFolder.Path() / "other", Url::Parse(peers.Url()).port}, "cannot listen on port"},
        {{damaged}, "backend.db"},
    };
    for (const auto& start : cases) {
        EXPECT_THAT([&] { LocalBackend refused(start.first); }, ThrowsMessage<IoError>(HasSubstr(start.second)));
    }
    // The refused start must leave the damaged file as it was, neither repaired nor replaced.
    EXPECT_EQ(Files::Read(damaged / "backend.db"), std::string(4096, 'x'));
}

}  // namespace
}  // namespace brinehold::backend
