#pragma once

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One rank of the crew as a whole.
struct CrewXpTierData {
    int tier = 0;
    /// The points that lead to the next tier; negative on the last.
    int tierUpThreshold = 0;
    /// Experience for each enemy sunk.
    int battleXP = 0;

    JSON_RECORD(CrewXpTierData, tier, tierUpThreshold, battleXP);
};

TABLE_ROOT(CrewXpTierDataRoot, CrewXpTierData);

}  // namespace brinehold
