#pragma once

#include "data/records/enums/MissionState.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One chest-mission slot.
struct MissionSlotData {
    using MissionState = brinehold::MissionState;

    MissionState CurrentMissionState = MissionState::Locked;
    /// Seconds.
    float remainingCooldownTime = 0;
    int hcSkipCost = 0;
    /// Saved whole, so that a mission outlives changes to the task table.
    Ref<TaskData> taskData;
    Ref<RuntimeTaskData> runtimeTaskData;

    JSON_RECORD(MissionSlotData, CurrentMissionState, remainingCooldownTime, hcSkipCost, taskData, runtimeTaskData);
};

}  // namespace brinehold
