/*
 * Runs a PvP match over the game server's socket. CreateMatch obtains a match id by RPC; JoinMatch
 * enters the match, starts listening to its messages and stores currentMatchId, which the short
 * forms of SendDamage and TerminateMatch rely on, so join before sending. Incoming match messages
 * are logged, and the start and the final acknowledgement become game events. When the session
 * ends the match listeners are dropped, and after a start or a reconnect a profile that is still
 * in battle joins the last match again.
 */
#include "online/pvp/PvpBattleService.h"

#include <utility>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "analytics/service/IAnalyticsService.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "framework/game/GameServices.h"
#include "online/pvp/PvpService.h"
#include "online/pvp/PvpWireRecords.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/json/Json.h"
#include "platform/net/game_server/GameServerRecords.h"
#include "platform/net/game_server/GameServerSocket.h"
#include "server/session/NkStorageSession.h"
#include "server/socket/NkConnection.h"
#include "server/storage/INkStorageService.h"
#include "server/storage/NkStorageInstance.h"
#include "server/tasks/TaskExtensions.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

// Lifecycle.

void PvpBattleService::Initialize() {
    subscribedSocketConnected = false;
    startGameComplete = false;
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_START_GAME_COMPLETED);
    sessionSubscriptions.Renew();
    if (const Ref<IAnalyticsService> analytics = GameServices::Analytics()) {
        analytics->OnSessionEnding.Add(sessionSubscriptions, [this] { OnSessionEnding(); });
    }
}

void PvpBattleService::TearDown() {
    sessionSubscriptions.Renew();
    UnsubscribeAll();
}

// While the game is away no match state is heard; the match is joined again once the socket is back.
void PvpBattleService::OnSessionEnding() {
    // Before the start has completed no reconnect listener is needed, because the start event runs
    // the same rejoin check. The flag keeps repeated endings from subscribing twice.
    if (!subscribedSocketConnected && startGameComplete) {
        EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_SOCKET_RECONNECTED);
        subscribedSocketConnected = true;
    }
    Unsubscribe();
}

// Drops the match messages and socket errors but leaves the plain events alone, since the
// reconnect event must still be heard while the game is away.
void PvpBattleService::Unsubscribe() {
    EventDispatcherService<MatchState>::Unsubscribe(this);
    EventDispatcherService<std::exception_ptr>::Unsubscribe(this);
}

void PvpBattleService::UnsubscribeAll() {
    EventDispatcherService<>::Unsubscribe(this);
    // The plain subscriptions include the reconnect event, so the flag has to fall with them;
    // otherwise the next session ending would not subscribe again.
    subscribedSocketConnected = false;
    Unsubscribe();
}

// The socket.

Ref<GameServerSocket> PvpBattleService::GetSocket(bool triggerDisconnectIfNull) {
    // The messages end in "Match Id " because the current id is appended here. The result is null
    // in either case, so callers can return it directly.
    const auto missing = [&](const std::string& name, const std::string& message) -> Ref<GameServerSocket> {
        if (triggerDisconnectIfNull) {
            pvpService->TriggerDisconnectException(name, message + currentMatchId);
        }
        return nullptr;
    };
    const Ref<INkStorageService> service = NkStorageInstance::ApiInstance();
    const Handle<NkStorageSession> session = service ? service->GetSession() : nullptr;
    // The checks go from the outside in, session, connection, socket, since each step reads
    // through the one before it.
    if (!session) {
        return missing("[PvP] Session Null.", "Nakama session became null. Match Id ");
    }
    if (!session->ConnectionInstance) {
        return missing("[PvP] Connection Instance Null.", "Internet was likely lose from client. Match Id ");
    }
    if (!session->ConnectionInstance->Socket) {
        return missing("[PvP] Socket Null.", "Socket became null during battle. Match Id ");
    }
    return session->ConnectionInstance->Socket;
}

// The match.

Task<> PvpBattleService::CreateMatch(std::string opponentId, std::string revengeId, Action<std::string> success,
                                     Action<> failure) {
    constexpr char Label[] = "[PvP] Create Match Failed.";
    // The opponent id is copied, not moved, because the tracking below needs it after the request;
    // the revenge id is not used again.
    const std::string json = ToJson(MatchRequest{.opponentId = opponentId, .revengeId = std::move(revengeId)});
    const Handle<NkStorageSession> session = NkStorageInstance::RequireSession();
    const NkResp response = co_await session->RpcCallEx(RPC_CREATE_MATCH, json, {});
    const int code = response.Error.Id;
    if (response.Error == NkError::ErrorOk) {
        // The call can succeed and still bring no body. There is no match id to read then, so this
        // counts as a failure.
        if (Strings::IsBlank(response.RpcJson)) {
            ErrorReporting::RecordException(
                Label, Format("Empty Json returned from Nakama. Error code: {0} Request: {1}", code, json));
            Invoke(failure);
        } else {
            Invoke(success, FromJson<MatchResponse>(response.RpcJson, "match").matchId);
        }
    } else if (response.Error == NkError::ErrorNakamaRpcApiException && response.Error.NakamaStatusCode == 400) {
        ErrorReporting::RecordException(Label, Format("Opponent is online. Error code: {0} Request: {1}", code, json));
        AnalyticTracker::TrackPvpOpponentOnline(Constants::ANALYTIC_PVP_OPPONENT_ONLINE, opponentId);
        Invoke(failure);
    } else {
        pvpService->TriggerDisconnectException(
            Label, Format("Server error while trying to create match. Error code: {0} Request: {1}", code, json));
    }
}

Task<> PvpBattleService::JoinMatch(std::string matchId, Action<std::string> success, Action<> failure) {
    // Without a socket neither callback runs; GetSocket has already reported the disconnect.
    const Ref<GameServerSocket> socket = GetSocket(true);
    if (!socket) {
        co_return;
    }
    bool failed = false;
    try {
        co_await socket->JoinMatch(matchId);
        // A join that throws skips these lines, so no listeners are added for a match that was not
        // entered.
        EventDispatcherService<MatchState>::Subscribe(this, Constants::EVENT_ON_MATCH_STATE_RECEIVED);
        EventDispatcherService<std::exception_ptr>::Subscribe(this, Constants::EVENT_ON_SOCKET_ERROR_RECEIVED);
        // The profile is refreshed alongside and not waited for. If that fails it is recorded, and
        // the join still stands.
        TaskExtensions::Await(this, pvpService->GetLocalProfile({}, {}), {}, [](const std::exception& exception) {
            ErrorReporting::RecordException("[PvP] Get Local Profile Failed.",
                                            std::string("Exception ") + exception.what());
        });
        // Set before success runs, so that the callback can already send damage for this match.
        currentMatchId = matchId;
        Invoke(success, matchId);
    } catch (const std::exception& exception) {
        ErrorReporting::RecordException(exception);
        // The failure callback waits until the handler has ended. Success runs inside the try, so
        // an exception thrown by it also leads to failure.
        failed = true;
    }
    if (failed) {
        Invoke(failure);
    }
}

void PvpBattleService::SendDamage(bool isPlayer, int damage, int healthRemaining) {
    // The target is the side that was hit. With isPlayer true, damage 40 and healthRemaining 60,
    // the message names the player's own id with 40 points and health 60. For the other side, the
    // current opponent's profile must be set.
    const std::string target =
        isPlayer ? pvpService->GetUserIdFromSession() : pvpService->currentOpponentProfileData->id;
    SendDamage(currentMatchId, target, damage, healthRemaining);
}

void PvpBattleService::SendDamage(const std::string& matchId, const std::string& targetId, int damage,
                                  int healthRemaining) {
    // A hit that cannot be sent is dropped without a disconnect, and a send that throws is just
    // recorded, so the battle goes on.
    const Ref<GameServerSocket> socket = GetSocket(false);
    if (!socket) {
        return;
    }
    const std::string json =
        ToJson(DamageTakenRequest{.targetId = targetId, .damagePoints = damage, .health = healthRemaining});
    LogWrapper::Log("Sending Damage Taken Message opcode: {0} matchId: {1} message: {2}", OPCODE_DAMAGE, matchId, json);
    try {
        socket->SendMatchState(matchId, OPCODE_DAMAGE, json);
    } catch (const std::exception& exception) {
        ErrorReporting::RecordException(exception);
    }
}

void PvpBattleService::TerminateMatch(const std::string& winnerId) {
    TerminateMatch(currentMatchId, winnerId);
}

void PvpBattleService::TerminateMatch(const std::string& matchId, const std::string& winnerId) {
    const Ref<GameServerSocket> socket = GetSocket(true);
    // Returning here leaves pvpLastMatchId as it was, so a later start or reconnect can still find
    // the match.
    if (!socket) {
        return;
    }
    const std::string json = ToJson(SkirmishEndRequest{.winnerId = winnerId});
    LogWrapper::Log("Sending Terminate Message opcode: {0} matchId: {1} message: {2}", OPCODE_MATCH_END, matchId, json);
    try {
        socket->SendMatchState(matchId, OPCODE_MATCH_END, json);
    } catch (const std::exception& exception) {
        // Unlike a lost hit, an end that fails to send is shown to the player.
        guiService->OpenDisconnectPanelView();
        ErrorReporting::RecordException(exception);
    }
    // The match needs no rejoin any more, whether or not the message got out.
    runtimePlayerDataService->GetRuntimePlayerData()->pvpLastMatchId = "";
}

// What the server says.

void PvpBattleService::Receive(const std::string& eventId, const MatchState& matchState) {
    if (eventId != Constants::EVENT_ON_MATCH_STATE_RECEIVED) {
        return;
    }
    const std::string body = Strings::ToValidUtf8(matchState.state);
    // The prefixes open a color tag and this closes it, so a new prefix has to open one as well.
    const auto log = [&body](const char* prefix) { LogWrapper::Log(std::string(prefix) + body + "</color>"); };
    switch (matchState.opCode) {
        case OPCODE_MATCH_START:
            log("<color=orange>[PVP MESSAGE] Match Started. ");
            EventDispatcherService<>::Dispatch(Constants::EVENT_PVP_MATCH_STARTED);
            break;
        // Damage is logged and nothing else; no health changes here.
        case OPCODE_DAMAGE:
            log("<color=orange>[PVP MESSAGE] Damage Taken. ");
            break;
        case OPCODE_MATCH_END:
            log("<color=orange>[PVP MESSAGE] Match Ended. ");
            break;
        case OPCODE_MESSAGE_REJECTED:
            log("<color=orange>[PVP MESSAGE] Message Rejected. ");
            break;
        // This acknowledgement, not the match end message, finishes the match. UnsubscribeAll also
        // drops the start and reconnect events, so they are not heard again until they are
        // subscribed anew.
        case OPCODE_END_ACK:
            log("<color=orange>[PVP MESSAGE] Match Ended - everything updated. ");
            EventDispatcherService<>::Dispatch(Constants::EVENT_PVP_MATCH_ENDED);
            UnsubscribeAll();
            break;
        default:
            log("<color=orange>[PVP MESSAGE] Unknown Message. ");
            break;
    }
}

void PvpBattleService::Receive(const std::string& /*eventId*/, const std::exception_ptr& exception) {
    // An exception pointer can be read only by rethrowing it. A null pointer, or a thrown object
    // that is not a std::exception, leaves the text at "unknown".
    std::string message = "unknown";
    try {
        if (exception) {
            std::rethrow_exception(exception);
        }
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    pvpService->TriggerDisconnectException("[PvP] Socket Error.",
                                           "Match Id " + currentMatchId + " Exception Message: " + message);
}

// Starting and coming back.

void PvpBattleService::Receive(const std::string& eventId) {
    if (eventId == Constants::EVENT_START_GAME_COMPLETED) {
        startGameComplete = true;
        // Set before the check starts, because the rejoin may run as part of it; false marks a
        // fresh start and true a return to a running game.
        pvpService->IsReloadingBattleFromPause = false;
        RunStartGameCompleted("[PvP] PvP Battle Service Start Game Exception - Start",
                              "EVENT_START_GAME_COMPLETED OnStartGameCompleted complete.");
    } else if (eventId == Constants::EVENT_ON_SOCKET_RECONNECTED) {
        pvpService->IsReloadingBattleFromPause = true;
        RunStartGameCompleted("[PvP] PvP Battle Service Start Game Exception - Reconnect Socket",
                              "EVENT_ON_SOCKET_RECONNECTED OnStartGameCompleted complete.");
    }
}

void PvpBattleService::RunStartGameCompleted(const std::string& failureName, const std::string& doneLine) {
    // The lambdas copy both texts, as the task may finish after this call and its references are
    // gone.
    TaskExtensions::Await(
        this, OnStartGameCompleted(), [doneLine] { LogWrapper::DebugLog(doneLine); },
        [failureName](const std::exception& exception) {
            ErrorReporting::RecordException(failureName, std::string("Exception: ") + exception.what());
        });
}

Task<> PvpBattleService::OnStartGameCompleted() {
    const Ref<RuntimeProfileData> profile = pvpService->currentProfileData;
    // A game without a game server has no profile and nothing to join again.
    if (!profile && !PvpService::IsGameServerConfigured()) {
        co_return;
    }
    if (!profile) {
        // Ends up in the error handler of RunStartGameCompleted, which records it under the name
        // of the event that led here.
        throw InvalidOperationError("There is no server profile yet");
    }
    const std::optional<std::string>& lastMatchId = runtimePlayerDataService->GetRuntimePlayerData()->pvpLastMatchId;
    // Both signs are needed: the server's profile says that a battle is running, and a match id
    // was saved. In battle with an empty id, nothing is joined.
    if (profile->inBattle && lastMatchId && !lastMatchId->empty()) {
        co_await JoinLastMatch();
    }
}

Task<> PvpBattleService::JoinLastMatch() {
    // Taken as a copy, since TerminateMatch may empty the stored id while the join is still
    // waiting.
    const std::string matchId = runtimePlayerDataService->GetRuntimePlayerData()->pvpLastMatchId.value_or("");
    // After a successful join the opponent is set up again; if the join fails, PvP initialisation
    // continues without the match.
    co_await JoinMatch(
        matchId, [this](const std::string&) { pvpService->SetSkirmishCurrentOpponent(); },
        [this] { pvpService->ContinuePvpInitialisation({}); });
}

}  // namespace brinehold
