#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

struct LeaderboardRecord;

/// What a leaderboard row tells beside the trophies.
struct PvpLeaderboardRecordMetadata {
    int pirateLevel = 0;

    JSON_RECORD(PvpLeaderboardRecordMetadata, pirateLevel);
};

/// One captain's row on the trophy leaderboard.
struct PvpLeaderboardRecordData {
    /// A rank or score that is not a whole number in range reads as 0. Metadata that is not JSON throws.
    static PvpLeaderboardRecordData ParseLeaderboardRecord(const LeaderboardRecord& record);

    /// The owner's game-server user id.
    std::string id;
    std::string playerName;
    int rank = 0;
    int trophyCount = 0;
    Ref<PvpLeaderboardRecordMetadata> pvpLeaderboardRecordMetadata;
};

}  // namespace brinehold
