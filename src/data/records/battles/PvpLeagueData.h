#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One division of a PvP league.
struct PvpLeagueData {
    std::string LeagueId;
    std::string SubLeagueId;
    int MinTrophies = 0;
    /// Inclusive; 0 for the top division.
    int MaxTrophies = 0;
    /// Paid when the season ends.
    std::string RewardId;
    std::string LeagueIcon;

    JSON_RECORD(PvpLeagueData, LeagueId, SubLeagueId, MinTrophies, MaxTrophies, RewardId, LeagueIcon);
};

TABLE_ROOT(PvpLeagueDataRoot, PvpLeagueData);

}  // namespace brinehold
