/*
 * Runs NkStorageSession against a test game server and checks how it logs in, repeats calls,
 * reconnects, cancels and passes on notifications. Reconnect attempts are read from the diagnostic
 * lines that the fixture collects in log, game events from an EventRecorder. The tests log in and
 * then disturb things through peers, with a moved clock, an injected answer or a server that is
 * down. Await and the Step helpers let work go on, so a Result read without them shows that the
 * call had already ended.
 */
#include "server/session/NkStorageSession.h"

#include <algorithm>

#include "backend/game/GameNotifications.h"
#include "platform/device/Preferences.h"
#include "platform/net/game_server/GameServerSocket.h"
#include "server/socket/NkConnection.h"
#include "server/tasks/CancellationTokenService.h"
#include "support/EventRecorder.h"
#include "support/GameServerTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using backend::GameCall;
using backend::Response;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class NkStorageSessionTest : public GameServerTest {
protected:
    NkStorageSessionTest() {
        AddRpc("echo", [](const GameCall& call) { return call.body; });
        // The reconnect tests wait for exact texts from these lines, so a changed wording in the
        // session leaves them waiting.
        session->DiagnosticOut = [this](const std::string& line) { log.push_back(line); };
    }

    NkResp Echo() { return Await(session->RpcCallEx("echo", "[1]")); }
    bool IsConnected() const {
        return session->ConnectionInstance && session->ConnectionInstance->Socket->IsConnected();
    }

    void Notify(const std::string& userId, const ServerNotification& notification) {
        peers.Run(
            [&](backend::Backend& backend) { backend.Get<backend::GameNotifications>().Send(userId, notification); });
    }

    std::vector<std::string> log;
};

TEST_F(NkStorageSessionTest, ReusesTheStoredTokenUntilItExpiresAndNeverLogsIt) {
    const std::string userId = LogIn();
    const std::string token = Preferences::GetString(NkStorageSession::PrefKeyName);
    EXPECT_THAT(log, Not(Contains(testing::AnyOf(HasSubstr(token), HasSubstr("annes-token")))));

    // A new start finds the token in Preferences: the user id is the same and the server has still
    // seen a single log-in.
    StartAs("phone");
    EXPECT_EQ(LogIn(), userId);
    EXPECT_EQ(peers.Requests("/game/login").size(), 1u);

    // The server's clock and the game's wall clock go to the same time, eight days on. The stored
    // token no longer serves then, so Echo brings a second log-in and a different token.
    peers.clock.Set(peers.clock.UtcNow().AddDays(8));
    Time::SetWallClock(peers.clock.UtcNow());
    session->UseSocketData = true;
    EXPECT_TRUE(Echo().Success());
    EXPECT_EQ(peers.Requests("/game/login").size(), 2u);
    EXPECT_NE(Preferences::GetString(NkStorageSession::PrefKeyName), token);
}

TEST_F(NkStorageSessionTest, ForgetsATokenThatTheServerRefusesAndLogsInAgain) {
    LogIn();
    const std::string forged = session->Token + "x";
    session->Invalidate();
    Preferences::SetString(NkStorageSession::PrefKeyName, forged);
    const EventRecorder<std::exception_ptr> errors{"on_socket_error_received"};

    EXPECT_EQ(Echo().Error, NkError::ErrorNakamaSocketConnect);
    StepFrames(2);
    EXPECT_EQ(Preferences::GetString(NkStorageSession::PrefKeyName), "");
    EXPECT_EQ(errors.ids.size(), 2u);
    // No call is made while waiting here: the session logs in again by itself after it has dropped
    // the refused token.
    StepUntil([&] { return IsConnected(); });
    EXPECT_TRUE(Echo().Success());
}

TEST_F(NkStorageSessionTest, CallsAndRefusalsAreTheSameOnBothTransports) {
    AddRpc("refuse", [](const GameCall&) -> JsonValue { throw backend::GameRefusal(GrpcCode::AlreadyExists, "No"); });
    LogIn();
    for (const bool overSocket : {false, true}) {
        NkStorageInstance::UseSocketData(overSocket);
        EXPECT_EQ(Echo().RpcJson, "[1]");
        const NkError error = Await(session->RpcCallEx("refuse", "")).Error;
        EXPECT_EQ(error, NkError::ErrorNakamaRpcApiException);
        EXPECT_EQ(error.NakamaGrpcCode, 6);
        EXPECT_EQ(error.NakamaStatusCode, 409);
    }
    // Each pass makes two calls, echo and refuse. The pass without the socket accounts for both
    // requests, so 2 rather than 4 shows that the other pass did use the socket.
    EXPECT_EQ(peers.Requests("/game/rpc").size(), 2u);
    EXPECT_EQ(NkError::FromId(12000023).NakamaStatusCode, 409);
}

TEST_F(NkStorageSessionTest, RepeatsOnlyCallsThatTheServerCannotHaveRun) {
    LogIn();
    // Five busy answers use up the first five tries and the sixth gets through. With six of them
    // below, the sixth try fails too and the caller sees the 503.
    peers.Inject({.path = "/game/rpc", .times = 5, .answer = Response::Text("busy", 503)});
    EXPECT_TRUE(Echo().Success());

    peers.Inject({.path = "/game/rpc", .times = 6, .answer = Response::Text("busy", 503)});
    EXPECT_EQ(Echo().Error.NakamaStatusCode, 503);

    // The server may have run a call whose answer was lost, so repeating it could run it twice.
    // With one fault injected, a repeat would succeed and the expected error would be missing.
    peers.Inject({.path = "/game/rpc", .times = 1, .loseAnswer = true});
    EXPECT_EQ(Echo().Error, NkError::ErrorNakamaSocketConnect);
}

TEST_F(NkStorageSessionTest, OnlyAPlainLogInMindsASocketThatIsStillConnecting) {
    LogIn();
    session->Invalidate();
    // The first attempt stays pending, since the next two calls need a socket that is still
    // connecting. The plain one is turned away at once, while the one with true succeeds at once
    // although the session is still invalid.
    const Task<NkError> first = session->UpdateAuth("first");
    EXPECT_EQ(session->UpdateAuth("second").Result(), NkError::ErrorSocketConnecting);
    EXPECT_TRUE(session->Invalid);
    EXPECT_TRUE(session->UpdateAuth("third", true).Result().Success());

    session->Invalidate();
    EXPECT_EQ(Await(first), NkError::ErrorNakamaSocketConnect);
}

TEST_F(NkStorageSessionTest, KeepsReconnectingUntilTheServerIsBackButNotAfterAnInvalidation) {
    std::vector<std::string> batchIds;
    storage->SetConnectStatusNotification([&](const auto& status) { batchIds.push_back(status.BatchId); });
    const EventRecorder<> connects{"on_socket_connected"};
    LogIn();
    StepUntil([&] { return batchIds.size() == 1; });
    // With both at zero the delays in the log are fixed: 1 second before attempt 1 and 4 seconds
    // before attempt 2, which the exact texts depend on.
    session->MinReconnect = session->MaxReconnect = 0;

    peers.SetDown(true);
    StepUntil([&] { return testing::Value(log, Contains("Auth: Reconnecting in 4 seconds (number 2).")); });
    peers.SetDown(false);
    StepUntil([&] { return batchIds.size() == 2; });
    EXPECT_NE(batchIds.at(0), batchIds.at(1));
    EXPECT_EQ(connects.ids.size(), 2u);

    log.clear();
    NkStorageInstance::Invalidate();
    // Three seconds outlast the 1-second delay of a first attempt, so a reconnect that survived
    // the invalidation would have logged a line.
    const double later = Time::RealTime() + 3;
    StepUntil([&] { return Time::RealTime() > later; });
    EXPECT_THAT(log, testing::IsEmpty());
}

// A server that stays away is given up on after the most attempts in a row, and the count starts again afterwards.
TEST_F(NkStorageSessionTest, StopsReconnectingAfterTheMostAttemptsInARowAndThenCountsAfresh) {
    LogIn();
    session->MinReconnect = session->MaxReconnect = 0;
    session->MaxReconnectCount = 2;
    const auto attempts = [&] {
        return std::ranges::count_if(
            log, [](const std::string& line) { return line.find("Reconnecting in") != std::string::npos; });
    };
    const auto stepSeconds = [&](double seconds) {
        const double later = Time::RealTime() + seconds;
        StepUntil([&] { return Time::RealTime() > later; });
    };

    peers.SetDown(true);
    StepUntil([&] { return testing::Value(log, Contains("Auth: Reconnecting in 4 seconds (number 2).")); });
    stepSeconds(30);
    EXPECT_EQ(attempts(), 2);

    log.clear();
    // A failing call opens a new series, which starts at number 1 with its 1-second delay again.
    EXPECT_FALSE(Echo().Success());
    StepUntil([&] { return attempts() > 0; });
    EXPECT_THAT(log, Contains("Auth: Reconnecting in 1 seconds (number 1)."));
}

TEST_F(NkStorageSessionTest, CancelingAllEndsQueuedCallsBeforeTheyReachTheServer) {
    LogIn();
    CancellationTokenService sources;
    sources.CreateCancellationTokenSource().Dispose();
    const CancellationTokenSource source = sources.CreateCancellationTokenSource();
    const Task<NkResp> call = session->RpcCallEx("echo", "", {.canceller = source.Token()});

    const Task<> canceled = sources.AsyncCancelAllActiveTokens();
    // Made after the cancelling has begun but before it is awaited; neither this round nor the
    // next may cancel it.
    const CancellationTokenSource late = sources.CreateCancellationTokenSource();
    Await(canceled);
    Await(sources.AsyncCancelAllActiveTokens());

    EXPECT_EQ(call.Result().Error, NkError::ErrorCancelRequested);
    EXPECT_THAT(peers.Requests("/game/rpc"), testing::IsEmpty());
    EXPECT_FALSE(late.IsCancellationRequested());
}

TEST_F(NkStorageSessionTest, NotificationsBecomeGameEventsUnlessTheyAreUnknownOrUnreadable) {
    storage->SetActiveDeviceNotification([](auto&&...) { ADD_FAILURE(); });
    const std::string userId = LogIn();
    const EventRecorder<std::string> events{"fleet_invasion_result", "fleet_player_kicked_from_fleet",
                                            "player_muted_notification"};
    // The first three must raise nothing: a subject in the wrong case, a known subject with the
    // wrong code, and an owner switch whose content cannot be parsed. The third has code 1, which
    // without a subject means an invasion result, so the code alone must not decide.
    Notify(userId, {.subject = "Muted", .code = 3});
    Notify(userId, {.subject = "muted", .code = 4});
    Notify(userId, {.subject = "MistraelUserIdSwitch", .code = 1, .content = "not JSON"});
    Notify(userId, {.subject = "muted", .code = 3, .content = "hush"});
    Notify(userId, {.code = 2, .content = "ashore"});
    Notify(userId, {.code = 1, .content = "won"});

    StepUntil([&] { return testing::Value(events.values, Contains("won")); });
    EXPECT_THAT(events.values, ElementsAre("hush", "ashore", "won"));
    EXPECT_THAT(events.ids,
                ElementsAre("player_muted_notification", "fleet_player_kicked_from_fleet", "fleet_invasion_result"));
}

TEST_F(NkStorageSessionTest, TheServerSwitchesTheIssueLog) {
    struct Case {
        const char* subject;
        bool isOn;
        int stored;
    };
    LogIn();
    // The steps share one session, so each starts from what the last one left. Spaces around the
    // subject keep the first from being recognised.
    for (const Case& step : {Case{" SessionSyslogOn ", false, 0}, Case{"PersistentSyslogOn", true, 0},
                             Case{"SessionSyslogOn", true, 1}, Case{"AllSyslogOff", false, 0}}) {
        session->ConnectionInstance->ReceivedNotificationCall({.subject = step.subject});
        StepFrames();
        EXPECT_EQ(session->UseIssueLog, step.isOn) << step.subject;
        EXPECT_EQ(Preferences::GetInt(NkStorageSession::PrefIssueFlag), step.stored) << step.subject;
    }
}

}  // namespace
}  // namespace brinehold
