#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/Peer.h"
#include "backend/game/GameCall.h"
#include "platform/json/JsonValue.h"

namespace brinehold::backend {

class GameServer;

/// The game server's PvP: the captains' profiles, the trophy ladder, the opponents it offers each player, battle logs,
/// its clock and the check of names. A few computer captains sail from the start, so that one player alone has someone
/// to fight. The live matches are `PvpMatches`.
class PvpLadder : public Peer {
public:
    explicit PvpLadder(Backend& backend);

    bool HasProfile(const std::string& userId) const;
    bool IsBot(const std::string& userId) const;
    /// The profile as it is shown to `viewerId`, with what beating this captain would win or lose.
    JsonValue ProfileFor(const std::string& userId, const std::string& viewerId) const;
    int TrophiesOf(const std::string& userId) const;
    void SetInBattle(const std::string& userId, bool inBattle);
    /// Moves the trophies and writes both logs. `revengeId` is the entry of the attacker's log that is avenged.
    void BookResult(const std::string& matchId, const std::string& attackerId, const std::string& defenderId,
                    bool attackerWon, const std::string& revengeId);
    /// Whether `entryId` is an attack on `userId` by `opponentId` that may still be avenged.
    bool CanRevenge(const std::string& userId, const std::string& entryId, const std::string& opponentId) const;

    /// Whoever may not be attacked just now, such as a player who is online.
    std::function<bool(const std::string& userId)> isBusy;
    /// The fleet that a captain sails in, or "" for none. The fleets answer it, so that a profile never names a fleet
    /// that was left, and a captain who joined one before first uploading a profile still shows it.
    std::function<std::string(const std::string& userId)> fleetOf = [](const std::string&) { return std::string(); };

private:
    struct Stakes {
        int toWin = 0;
        int toLose = 0;
        float chanceToWin = 0;
    };

    void SeedCaptains();
    JsonValue SetProfile(const GameCall& call);
    JsonValue GetProfiles(const GameCall& call) const;
    JsonValue GetSkirmishProfiles(const GameCall& call) const;
    JsonValue FindOpponents(const GameCall& call);
    JsonValue RerollOpponent(const GameCall& call);
    JsonValue GetBattleLogs(const GameCall& call) const;
    JsonValue GetTime(const GameCall& call) const;
    JsonValue CheckProfanity(const GameCall& call) const;
    JsonValue ListLeaderboard(const GameCall& call) const;

    Stakes StakesOf(const std::string& userId, const std::string& viewerId) const;
    std::vector<std::string> Offers(const std::string& userId) const;
    /// Those who could be offered to the user, the closest in trophies first.
    std::vector<std::string> Candidates(const std::string& userId) const;
    void WriteLog(const std::string& userId, JsonValue entry);

    Backend& backend;
    GameServer& server;
};

}  // namespace brinehold::backend
