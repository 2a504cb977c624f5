/*
 * Plays the part of outside clients against a running backend, over HTTP for accounts and privacy
 * requests and over game server sockets for chat. The account tests build or keep tokens by hand
 * and look at what a login answers, so they cover both the signature and the tokens that the
 * backend has stored. The chat test pairs two connected players and compares what one of them has
 * heard before and after leaving the fleet. Where a rule depends on stored rows, keys or the
 * clock, the test reaches into the backend directly through its Run and clock, and then goes back
 * to the public routes to see the effect.
 */
#include <cstdint>
#include <limits>

#include "backend/chat/ChatPeer.h"
#include "platform/core/Strings.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"
#include "platform/device/Settings.h"
#include "platform/json/JsonValue.h"
#include "platform/net/Http.h"
#include "platform/net/game_server/GameServerClient.h"
#include "platform/net/game_server/GameServerSocket.h"
#include "support/GameServerTest.h"

namespace brinehold::backend {
namespace {

// What every copy of the game once signed account tokens with.
constexpr char PublishedAccountKey[] = "LocalAccountKey00000000000000000";

// Builds a JWT by hand: encoded header, encoded claims and signature, joined by dots. The HMAC
// covers the first two parts in their encoded form, with the dot between them, so the text that is
// signed has to be exactly the text that is sent.
std::string TokenSignedWith(const std::string& key, const std::string& account) {
    const std::string text = Encoding::ToBase64Url(R"({"alg":"HS256","typ":"JWT"})") + "." +
                             Encoding::ToBase64Url(JsonValue::Object({{"sub", account}}).Dump());
    return text + "." + Encoding::ToBase64Url(Crypto::HmacSha256(key, text));
}

/// A backend that several players share, as a stranger on the same network reaches it.
class SharedBackendTest : public GameServerTest {
protected:
    // Blocks until the answer is in and hands it back whatever its status, so callers check the
    // status themselves. The path is appended to the URL as it is and has to begin with a slash.
    HttpResponse Post(const std::string& path, const JsonValue& body) {
        return Await(Http::Send({.method = "POST", .url = peers.Url() + path, .body = body.Dump()}));
    }

    // Registers an installation that has no local sign-ins and returns the token it was given.
    std::string Register(const std::string& installation) {
        const HttpResponse answer = Post(
            "/account/register", JsonValue::Object({{"userId", installation}, {"localAuthIDs", JsonValue::Array()}}));
        // An ASSERT cannot be used here because it returns without a value; the body is streamed
        // so that a refusal shows its reason.
        EXPECT_EQ(answer.status, Status::Ok) << answer.body;
        return JsonValue::Parse(answer.body).At("orvoAccountToken").AsString();
    }

    // The user id is the same for every login, so between two calls nothing but the token can
    // change the answer.
    HttpResponse LogIn(const std::string& token) {
        return Post("/account/login", JsonValue::Object({{"userId", "stranger"}, {"orvoAccountToken", token}}));
    }

    /// A captain with a socket open on the game server, who notes every chat message pushed to them.
    struct Sailor {
        // The session is authenticated before the socket connects with it. The listener captures
        // this, so a Sailor has to stay where it was built and must not be copied or moved.
        Sailor(SharedBackendTest& test, const Ref<GameServerClient>& client, const std::string& name)
            : session(test.Await(client->Authenticate(IdentityKind::Custom, name))), socket(client->CreateSocket()) {
            test.Await(socket->Connect(session, false, 10, "en"));
            socket->receivedChannelMessage.Add(
                owner, [this](const ChannelMessage& message) { heard.push_back(message.content); });
        }

        Lifetime owner;
        Ref<GameServerSession> session;
        Ref<GameServerSocket> socket;
        std::vector<std::string> heard;
    };

    // Reads the account id out of the middle part of the token. No key is needed, because the
    // claims are encoded and not encrypted.
    static std::string AccountIn(const std::string& token) {
        return JsonValue::Parse(Encoding::FromBase64Url(Strings::Split(token, '.').at(1))).At("sub").AsString();
    }
};

// The forged token names the right account and is well formed; the key is all that differs.
// Besides being refused, the answer must not give away the real token.
TEST_F(SharedBackendTest, AnAccountTokenCannotBeForgedFromTheAccountsId) {
    const std::string token = Register("anne");
    const HttpResponse forged = LogIn(TokenSignedWith(PublishedAccountKey, AccountIn(token)));
    EXPECT_EQ(forged.status, Status::Unauthorized);
    EXPECT_THAT(forged.body, testing::Not(testing::HasSubstr(token)));

    const HttpResponse own = LogIn(token);
    EXPECT_EQ(own.status, Status::Ok);
    EXPECT_EQ(JsonValue::Parse(own.body).At("orvoAccountToken").AsString(), token);
    // Three parts that hold no JSON, a text without dots, and a genuine token with one character
    // too many in its signature.
    for (const std::string& unreadable : {std::string("a.b.c"), std::string("x"), token + "x"}) {
        EXPECT_EQ(LogIn(unreadable).status, Status::Unauthorized) << unreadable;
    }
}

// The key is read from the database itself, since no route shown here tells it.
TEST_F(SharedBackendTest, EachBackendSignsWithAKeyOfItsOwnThatItKeeps) {
    const auto keyOf = [](LocalBackend& backend) {
        // The parameter hides the fixture's member of the same name, so the query runs on
        // whichever backend was passed in.
        return backend.Run([](Backend& peers) {
            Sqlite::Statement row = peers.database.Prepare("SELECT key FROM account_token_key");
            row.Step();
            return row.Text(0);
        });
    };
    const BackendOptions other{.dataFolder = dataFolder.Path() / "other"};
    std::string first;
    {
        // The block ends the first backend before the second opens the same folder, so an equal
        // key must have come from what was stored there.
        LocalBackend backend(other);
        first = keyOf(backend);
    }
    LocalBackend again(other);
    EXPECT_EQ(keyOf(again), first);
    EXPECT_NE(keyOf(peers), first);
    EXPECT_EQ(first.size(), 64u);
}

// A backend that signed with the published key before it had its own still knows its players by their tokens.
TEST_F(SharedBackendTest, ATokenThatAnAccountKeptFromBeforeStillLogsIn) {
    // Signed with the same key that the forgery test sees refused. What makes the difference is
    // the row inserted below, which holds this very token for the account.
    const std::string kept = TokenSignedWith(PublishedAccountKey, "old-account");
    peers.Run([&](Backend& backend) {
        backend.database.Run("INSERT INTO account_tokens VALUES (?, ?)", {std::string("old-account"), kept});
    });
    const HttpResponse answer = LogIn(kept);
    ASSERT_EQ(answer.status, Status::Ok) << answer.body;
    EXPECT_EQ(JsonValue::Parse(answer.body).At("orvoAccountToken").AsString(), kept);
}

// Runs the same scene for three ways of parting. The names carry the round, so that accounts and
// fleets of one round do not meet those of another.
TEST_F(SharedBackendTest, WhoeverIsKickedOrLeavesHearsNoMoreOfTheFleetsChat) {
    enum class Parting { Kicked, Left, Disbanded };
    for (const Parting parting : {Parting::Kicked, Parting::Left, Parting::Disbanded}) {
        const Ref<GameServerClient> client = NewClient();
        const std::string round = parting == Parting::Kicked ? "kicked"
                                  : parting == Parting::Left ? "left"
                                                             : "disbanded";
        Sailor anne(*this, client, "anne-" + round);
        Sailor bob(*this, client, "bob-" + round);
        const std::string fleet = JsonValue::Parse(Await(client->Rpc(anne.session, "create_group",
                                                                     JsonValue::Object({{"name", "Gulls " + round},
                                                                                        {"description", "Fair winds"},
                                                                                        {"avatarUrl", "gull"}})
                                                                         .Dump())))
                                      .At("id")
                                      .AsString();
        Await(client->JoinGroup(bob.session, fleet));
        const std::string channel = Await(anne.socket->JoinChat(fleet, ChannelKind::Group, true, false)).id;
        Await(bob.socket->JoinChat(fleet, ChannelKind::Group, true, false));
        Await(anne.socket->WriteChatMessage(channel, "all hands"));
        // Bob must be shown to hear the channel first; otherwise his silence later would prove
        // nothing.
        StepUntil([&] { return !bob.heard.empty() && bob.heard.back() == "all hands"; });

        if (parting == Parting::Disbanded) {
            // Once the leader leaves, the fleet is gone and nobody may write to its channel; whatever the server
            // itself still posts there must reach none of its former crew.
            Await(client->Rpc(anne.session, "leave_group", JsonValue::Object({{"groupId", fleet}}).Dump()));
            // Taken after the parting, so that messages about the parting itself do not count
            // against the comparison.
            const std::vector<std::string> before = bob.heard;
            peers.Run([&](Backend& backend) {
                backend.Get<ChatPeer>().PostNotice(fleet, anne.session->UserId(), ChatPeer::CodeLeft);
            });
            // A message that must not come cannot be waited for. Everything queued is sent and one
            // frame is stepped, so a stray message would have arrived by the comparison.
            ASSERT_TRUE(peers.WaitUntilSent(5));
            StepFrame();
            EXPECT_EQ(bob.heard, before) << round;
            EXPECT_THROW(Await(bob.socket->WriteChatMessage(channel, "still here")), ApiResponseError) << round;
            continue;
        }
        if (parting == Parting::Kicked) {
            Await(client->KickGroupUsers(anne.session, fleet, {bob.session->UserId()}));
        } else {
            Await(client->Rpc(bob.session, "leave_group", JsonValue::Object({{"groupId", fleet}}).Dump()));
        }
        const std::vector<std::string> before = bob.heard;
        Await(anne.socket->WriteChatMessage(channel, "the plan"));
        // Anne's own copy shows that the message did go out to the channel.
        StepUntil([&] { return anne.heard.back() == "the plan"; });
        ASSERT_TRUE(peers.WaitUntilSent(5));
        StepFrame();
        EXPECT_EQ(bob.heard, before) << round;
        EXPECT_THROW(Await(bob.socket->WriteChatMessage(channel, "still here")), ApiResponseError) << round;
    }
}

// The game signs its privacy requests with a secret that every copy carries, so the signature says nothing of when.
TEST_F(SharedBackendTest, ASignedRequestIsTakenOnlyWithinAQuarterOfAnHourOfTheBackendsClock) {
    const DateTime now = DateTime::FromUnixSeconds(1'750'000'000);
    // The clock is set by hand so that the limits can be tested to the second.
    peers.clock.Set(now);
    // Signs the members in the listed order, a dash after each value and the secret last, as
    // Base64 of the hexadecimal MD5. The signature is made over the timestamp that was passed in,
    // so a refusal below is down to the timestamp.
    const auto request = [](const JsonValue& timestamp) {
        JsonValue body = JsonValue::Object({{"appId", "app"},
                                            {"appVersion", "1.0"},
                                            {"language", "en"},
                                            {"platform", "Linux"},
                                            {"requestTimestamp", timestamp},
                                            {"sdkVersion", "2.0"},
                                            {"userId", "anne"}});
        std::string text;
        for (const char* member :
             {"appId", "appVersion", "language", "platform", "requestTimestamp", "sdkVersion", "userId"}) {
            text += body.Get(member).ToString() + "-";
        }
        text += Settings::Get("compliance.hashSecretCode");
        body.Set("header", Encoding::ToBase64(Encoding::ToHex(Crypto::Md5(text))));
        return body;
    };
    const std::int64_t seconds = now.ToUnixSeconds();
    // The window is 900 seconds to either side with its ends included: 900 seconds ago passes and
    // 901 is refused. The distance from the clock to the smallest 64-bit number does not fit in 64
    // bits, so a plain subtraction would overflow. Text and null are refused as well.
    const std::pair<JsonValue, int> cases[] = {
        {JsonValue(seconds), Status::Ok},
        {JsonValue(seconds - 15 * 60), Status::Ok},
        {JsonValue(seconds + 15 * 60), Status::Ok},
        {JsonValue(seconds - 15 * 60 - 1), Status::Unauthorized},
        {JsonValue(seconds + 16 * 60), Status::Unauthorized},
        {JsonValue(1), Status::Unauthorized},
        {JsonValue(std::numeric_limits<std::int64_t>::min()), Status::Unauthorized},
        {JsonValue(std::numeric_limits<std::int64_t>::max()), Status::Unauthorized},
        {JsonValue("1"), Status::Unauthorized},
        {JsonValue(), Status::Unauthorized},
    };
    for (const auto& [timestamp, status] : cases) {
        EXPECT_EQ(Post("/compliance/v2/get-user-data", request(timestamp)).status, status) << timestamp.Dump();
    }

    // The body is within the window when it is signed, but 960 seconds old when it is sent, past
    // the limit of 900. The other route shows that the rule is not tied to one request.
    const JsonValue kept = request(JsonValue(seconds));
    peers.clock.Advance(TimeSpan::FromMinutes(16));
    EXPECT_EQ(Post("/compliance/v2/accept", kept).status, Status::Unauthorized);
}

}  // namespace
}  // namespace brinehold::backend
