/*
 * Holds a quest's progress as plain fields, with no logic to keep them consistent.
 */
#pragma once

#include <string>
#include <vector>

#include "data/records/save/Loot.h"
#include "data/records/save/RuntimeTaskData.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The progress of a running quest.
struct RuntimeQuestData {
    std::string questId;
    std::vector<Ref<RuntimeTaskData>> runtimeTaskData;
    // Separate from rewarded: setting one does not set the other.
    bool completed = false;
    bool skirmishDefeated = false;
    bool rewarded = false;
    std::vector<Loot> rewards;
    float skipTime = 0;
    bool canSkip = false;

    // A field left out of this list is not saved.
    JSON_RECORD(RuntimeQuestData, questId, runtimeTaskData, completed, skirmishDefeated, rewarded, rewards, skipTime,
                canSkip);
};

}  // namespace brinehold
