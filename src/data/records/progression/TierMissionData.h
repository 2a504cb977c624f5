#pragma once

#include <string>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/MissionType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The tasks that one chest-mission slot draws from at one tier.
struct TierMissionData {
    std::string tierId;
    int tier = 0;
    MissionType type = MissionType::Ships;
    std::vector<std::string> tasks;

    JSON_RECORD(TierMissionData, tierId, tier, type, tasks);
};

TABLE_ROOT(TierMissionDataRoot, TierMissionData);

}  // namespace brinehold
