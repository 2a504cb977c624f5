/*
 * Each match is a row of `pvp_matches` that starts open and is closed once. `CreateMatch` checks
 * both captains, closes any open row of the same attacker and inserts a new one. `JoinMatch` and
 * `SendMatchState` look a match up by id, attacker and `open = 1`, so a closed match or another
 * player's is answered like one that does not exist. Damage messages update the row, and an end
 * message closes it and hands the result to the ladder. Everything told to the game over its
 * socket goes through `PushState`.
 */
#include "backend/pvp/PvpMatches.h"

#include <functional>

#include "backend/Backend.h"
#include "backend/game/GameServer.h"
#include "backend/pvp/PvpLadder.h"
#include "platform/core/Guid.h"
#include "platform/json/Json.h"
#include "platform/net/game_server/GameServerRecords.h"

namespace brinehold::backend {
namespace {

const PeerRegistration<PvpMatches> Registration;

constexpr std::size_t MaxIdBytes = 128;
// Counted in bytes and inclusive: a state of 1024 bytes is parsed, one of 1025 is rejected as
// unreadable.
constexpr std::size_t MaxStateBytes = 1024;

}  // namespace

PvpMatches::PvpMatches(Backend& backend)
    : backend(backend), server(backend.Get<GameServer>()), ladder(backend.Get<PvpLadder>()) {
    // A new row needs only its id, both captains and the revenge entry: `open` starts at 1, and
    // both healths stay NULL until a damage message arrives. `revenge` may not be NULL, so a match
    // that avenges nothing stores "".
    backend.database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS pvp_matches (
            id TEXT PRIMARY KEY, attacker TEXT NOT NULL, defender TEXT NOT NULL, revenge TEXT NOT NULL,
            open INTEGER NOT NULL DEFAULT 1, attacker_health INTEGER, defender_health INTEGER);
        CREATE INDEX IF NOT EXISTS pvp_matches_by_attacker ON pvp_matches (attacker, open);
    )");
    // The handlers keep a plain `this`, so this peer must live as long as the server may call
    // them.
    server.AddRpc("create_match", std::bind_front(&PvpMatches::CreateMatch, this));
    server.AddOperation("match.join", std::bind_front(&PvpMatches::JoinMatch, this));
    server.AddOperation("match.send", std::bind_front(&PvpMatches::SendMatchState, this));
}

JsonValue PvpMatches::CreateMatch(const GameCall& call) {
    const std::string opponentId = call.RequireText("opponentId", MaxIdBytes);
    const JsonValue& revenge = call.body.Get("revengeId");
    const std::string revengeId = revenge.IsString() ? revenge.AsString() : "";
    // All refusals come before the first write, so a refused call leaves the attacker's earlier
    // match open.
    if (!ladder.HasProfile(call.userId)) {
        throw GameRefusal(GrpcCode::FailedPrecondition, "The attacker has no profile");
    }
    if (!ladder.HasProfile(opponentId) || opponentId == call.userId) {
        throw GameRefusal(GrpcCode::NotFound, "There is no such opponent");
    }
    // `isBusy` has no default, unlike `fleetOf`, and calling an empty `std::function` throws, so
    // it must be set before the first match is created.
    if (ladder.isBusy(opponentId)) {
        throw GameRefusal(GrpcCode::FailedPrecondition, "The opponent is online");
    }
    if (!revengeId.empty() && !ladder.CanRevenge(call.userId, revengeId, opponentId)) {
        throw GameRefusal(GrpcCode::FailedPrecondition, "That battle cannot be avenged");
    }
    // A match that its attacker never finished is given up.
    backend.database.Run("UPDATE pvp_matches SET open = 0 WHERE attacker = ? AND open = 1", {call.userId});
    const std::string matchId = Guid::NewGuid().ToString() + ".pvp";
    backend.database.Run("INSERT INTO pvp_matches (id, attacker, defender, revenge) VALUES (?, ?, ?, ?)",
                         {matchId, call.userId, opponentId, revengeId});
    ladder.SetInBattle(call.userId, true);
    return JsonValue::Object({{"matchId", matchId}});
}

JsonValue PvpMatches::JoinMatch(const GameCall& call) {
    const std::string matchId = call.RequireText("matchId", MaxIdBytes);
    Sqlite::Statement row = backend.database.Prepare(
        "SELECT 1 FROM pvp_matches WHERE id = ? AND attacker = ? AND open = 1", {matchId, call.userId});
    if (!row.Step()) {
        throw GameRefusal(GrpcCode::NotFound, "There is no such match");
    }
    // Joining changes nothing in the row, so a game that lost its connection can join again and
    // gets the start state once more.
    PushState(call.socket, matchId, OpMatchStart, JsonValue::Object({{"matchId", matchId}}));
    return JsonValue::Object();
}

// A sender gets no reply, so whatever is wrong with a message is told as a match state of its own.
JsonValue PvpMatches::SendMatchState(const GameCall& call) {
    const std::string matchId = call.RequireText("matchId", MaxIdBytes);
    const JsonValue& code = call.body.Get("opCode");
    const JsonValue& text = call.body.Get("state");
    Sqlite::Statement row = backend.database.Prepare(
        "SELECT attacker, defender, revenge FROM pvp_matches WHERE id = ? AND attacker = ? AND open = 1",
        {matchId, call.userId});
    if (!row.Step()) {
        Reject(call, matchId, "There is no such match");
        return JsonValue::Object();
    }
    const std::string attacker = row.Text(0);
    const std::string defender = row.Text(1);
    const std::string revengeId = row.Text(2);
    // The state is JSON text inside a string, such as "{\"winnerId\":\"b\"}". An object sent
    // directly, a text that is too long and broken JSON all end as `nullopt`, so one rejection
    // below covers them.
    const std::optional<JsonValue> state = text.IsString() && text.AsString().size() <= MaxStateBytes
                                               ? JsonValue::TryParse(text.AsString())
                                               : std::nullopt;
    if (!code.IsInteger() || !state || !state->IsObject()) {
        Reject(call, matchId, "The message cannot be read");
        return JsonValue::Object();
    }
    if (code.AsInt() == OpDamage) {
        const JsonValue& target = state->Get("targetId");
        const JsonValue& health = state->Get("health");
        // `CreateMatch` refuses a captain as his own opponent, so at most one of these two is
        // true.
        const bool isAttacker = target.IsString() && target.AsString() == attacker;
        const bool isDefender = target.IsString() && target.AsString() == defender;
        if ((!isAttacker && !isDefender) || !health.IsInteger()) {
            Reject(call, matchId, "The damage names nobody in the match");
            return JsonValue::Object();
        }
        // A column name cannot be a bound parameter, hence two statements. The health is what
        // remains, not an amount to subtract: reports of 80 and then 65 leave 65 in the row.
        backend.database.Run(isAttacker ? "UPDATE pvp_matches SET attacker_health = ? WHERE id = ?"
                                        : "UPDATE pvp_matches SET defender_health = ? WHERE id = ?",
                             {std::int64_t{health.AsInt()}, matchId});
        return JsonValue::Object();
    }
    if (code.AsInt() != OpMatchEnd) {
        Reject(call, matchId, "Unknown message");
        return JsonValue::Object();
    }
    const JsonValue& winner = state->Get("winnerId");
    if (!winner.IsString() || (winner.AsString() != attacker && winner.AsString() != defender)) {
        Reject(call, matchId, "The winner was not in the match");
        return JsonValue::Object();
    }
    // The row is closed before the booking, so a repeated end message finds no open match and
    // cannot move the trophies again.
    backend.database.Run("UPDATE pvp_matches SET open = 0 WHERE id = ?", {matchId});
    // With attacker "a" and defender "b", a `winnerId` of "b" passes false for `attackerWon`.
    ladder.BookResult(matchId, attacker, defender, winner.AsString() == attacker, revengeId);
    // The acknowledgement goes to every socket of the attacker, not just the one that sent the
    // end. It follows the booking, so it is not sent if `BookResult` throws.
    for (const SocketId socket : server.SocketsOf(attacker)) {
        PushState(socket, matchId, OpEndAck, JsonValue::Object({{"winnerId", winner.AsString()}}));
    }
    return JsonValue::Object();
}

// Rejecting leaves the match as it was, so the sender may try again while it is open. The caller
// must still return by itself.
void PvpMatches::Reject(const GameCall& call, const std::string& matchId, const std::string& why) {
    PushState(call.socket, matchId, OpMessageRejected, JsonValue::Object({{"reason", why}}));
}

void PvpMatches::PushState(SocketId socket, const std::string& matchId, int opCode, const JsonValue& state) {
    if (socket == SocketId::None) {
        return;
    }
    // The state is dumped to text before it is wrapped, the same nesting that `SendMatchState`
    // expects of incoming messages.
    server.Push(socket, "matchState",
                ToJsonValue(MatchState{.matchId = matchId, .opCode = opCode, .state = state.Dump()}));
}

}  // namespace brinehold::backend
