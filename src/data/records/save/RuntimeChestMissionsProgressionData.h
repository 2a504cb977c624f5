#pragma once

#include <string>
#include <vector>

#include "data/records/enums/MissionType.h"
#include "data/records/save/MissionSlotData.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The chest missions: one slot for each mission type, each drawing its tasks from a bag.
struct RuntimeChestMissionsProgressionData {
    OrderedMap<MissionType, Ref<MissionSlotData>> slots;
    /// Task ids not yet drawn.
    OrderedMap<MissionType, std::vector<std::string>> taskBag;
    OrderedMap<MissionType, std::vector<std::string>> completedTaskBag;
    int currentTier = 0;
    int completedMissions = 0;
    /// Missions to go until the next rare chest.
    int rareRewardCountdown = 0;
    DateTime chestMissionsLastServerTime;

    JSON_RECORD(RuntimeChestMissionsProgressionData, slots, taskBag, completedTaskBag, currentTier, completedMissions,
                rareRewardCountdown, chestMissionsLastServerTime);
};

}  // namespace brinehold
