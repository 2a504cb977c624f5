#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// An extra prize for winning a stronghold battle quickly.
struct ChallengeData {
    std::string challengeId;
    /// Seconds allowed.
    int duration = 0;
    std::string lootId;

    JSON_RECORD(ChallengeData, challengeId, duration, lootId);
};

TABLE_ROOT(ChallengeDataRoot, ChallengeData);

}  // namespace brinehold
