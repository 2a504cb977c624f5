#pragma once

#include <string>

#include "backend/Peer.h"
#include "backend/game/GameCall.h"
#include "platform/json/JsonValue.h"

namespace brinehold::backend {

class GameServer;
class PvpLadder;

/// Referees live PvP matches. The attacker alone is on the socket: the defender's ship is sailed by the attacker's
/// game from the defender's profile, so the server believes only results that name one of the two, and books each
/// match once. A match stays open for its attacker to join again until it ends.
///
/// Match states: 1 started, 2 damage, 3 end (to the server), 4 a message was refused, 5 the end has been booked.
class PvpMatches : public Peer {
public:
    static constexpr int OpMatchStart = 1;
    static constexpr int OpDamage = 2;
    static constexpr int OpMatchEnd = 3;
    static constexpr int OpMessageRejected = 4;
    static constexpr int OpEndAck = 5;

    explicit PvpMatches(Backend& backend);

private:
    JsonValue CreateMatch(const GameCall& call);
    JsonValue JoinMatch(const GameCall& call);
    JsonValue SendMatchState(const GameCall& call);
    void Reject(const GameCall& call, const std::string& matchId, const std::string& why);
    void PushState(SocketId socket, const std::string& matchId, int opCode, const JsonValue& state);

    Backend& backend;
    GameServer& server;
    PvpLadder& ladder;
};

}  // namespace brinehold::backend
