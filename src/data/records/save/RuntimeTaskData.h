#pragma once

#include <string>
#include <vector>

#include "data/records/enums/MissionType.h"
#include "data/records/save/Loot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The progress of a running task.
struct RuntimeTaskData {
    std::string taskId;
    float currentProgress = 0;
    bool completed = false;
    bool rewarded = false;
    std::vector<Loot> rewards;
    /// The chest that a chest mission pays.
    std::string rewardsObjectId;
    MissionType missionType = MissionType::Ships;

    JSON_RECORD(RuntimeTaskData, taskId, currentProgress, completed, rewarded, rewards, rewardsObjectId, missionType);
};

}  // namespace brinehold
