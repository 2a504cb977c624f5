#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One battle in the player's log: an attack that the player made, or one that the player suffered.
struct PvpBattleLogEntryData {
    std::string PlayerId;
    /// Sent back as the revenge id when the player strikes back.
    std::string id;
    /// The player attacked, rather than being attacked.
    bool initiated = false;
    std::string opponentId;
    bool won = false;
    int trophyCountDiff = 0;
    /// Seconds since the start of 1970, UTC.
    std::int64_t timestamp = 0;
    bool revenged = false;
    std::string revengedId;
    std::string opponentName;
    bool isNew = false;
    bool canRevenge = false;

    JSON_RECORD(PvpBattleLogEntryData, PlayerId, id, initiated, opponentId, won, trophyCountDiff, timestamp, revenged,
                revengedId, opponentName, isNew, canRevenge);
};

}  // namespace brinehold
