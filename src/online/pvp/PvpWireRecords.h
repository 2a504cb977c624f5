#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/save/RuntimeProfileData.h"
#include "online/pvp/PvpBattleLogEntryData.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

// The bodies and answers of the PvP functions of the game server. Every field is written, in the order listed, so a
// request always has the same bytes.

namespace brinehold {

struct PlayerProfilesRequest {
    std::vector<std::string> ids;

    JSON_RECORD(PlayerProfilesRequest, ids);
};

struct GetSkirmishProfilesRequest {
    std::string opponentId;

    JSON_RECORD(GetSkirmishProfilesRequest, opponentId);
};

struct MatchmakerRequest {
    int minOpponents = 0;
    bool refresh = false;
    float inputOverride = 0;

    JSON_RECORD(MatchmakerRequest, minOpponents, refresh, inputOverride);
};

struct MatchmakerResponse {
    std::vector<Ref<RuntimeProfileData>> opponents;
    /// Carried, and not read by the game.
    float targetWinRate = 0;
    int expiry = 0;

    JSON_RECORD(MatchmakerResponse, opponents, targetWinRate, expiry);
};

struct RerollOpponentRequest {
    std::string opponentId;
    float targetWinRate = 0;

    JSON_RECORD(RerollOpponentRequest, opponentId, targetWinRate);
};

struct ProfanityCheckRequest {
    std::string languageCode;
    std::string text;

    JSON_RECORD(ProfanityCheckRequest, languageCode, text);
};

struct ProfanityCheckResponse {
    std::string text;

    JSON_RECORD(ProfanityCheckResponse, text);
};

struct BattleLogRequest {
    std::string cacheableCursor;

    JSON_RECORD(BattleLogRequest, cacheableCursor);
};

struct BattleLogResponse {
    /// Changes whenever the log does.
    std::string cacheableCursor;
    std::vector<Ref<PvpBattleLogEntryData>> entries;
    int newCount = 0;

    JSON_RECORD(BattleLogResponse, cacheableCursor, entries, newCount);
};

struct GetTimeResponse {
    /// Whole seconds since the start of 1970, UTC.
    std::int64_t unix_utc = 0;

    JSON_RECORD(GetTimeResponse, unix_utc);
};

// The live match.

struct MatchRequest {
    std::string opponentId;
    /// Empty for an ordinary attack, and the battle-log entry's id for a revenge.
    std::string revengeId;

    JSON_RECORD(MatchRequest, opponentId, revengeId);
};

struct MatchResponse {
    std::string matchId;

    JSON_RECORD(MatchResponse, matchId);
};

struct DamageTakenRequest {
    /// The game-server user id of the captain whose ship was hit.
    std::string targetId;
    int damagePoints = 0;
    /// What the ship has left.
    int health = 0;

    JSON_RECORD(DamageTakenRequest, targetId, damagePoints, health);
};

struct SkirmishEndRequest {
    std::string winnerId;

    JSON_RECORD(SkirmishEndRequest, winnerId);
};

}  // namespace brinehold
