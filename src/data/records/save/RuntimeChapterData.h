/*
 * Holds one chapter's saved state, with its quests and tasks behind Ref and its rewards by value.
 */
#pragma once

#include <string>
#include <vector>

#include "data/records/save/Loot.h"
#include "data/records/save/RuntimeQuestData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The progress of a running chapter.
struct RuntimeChapterData {
    std::string chapterId;
    std::vector<Ref<RuntimeQuestData>> runtimeQuestData;
    std::vector<Ref<RuntimeTaskData>> runtimeTaskData;
    // Separate from rewarded, so a chapter can be finished with its reward still due.
    bool completed = false;
    bool rewarded = false;
    bool seen = false;
    // The drawn amounts themselves, not just a loot table's id.
    std::vector<Loot> rewards;

    JSON_RECORD(RuntimeChapterData, chapterId, runtimeQuestData, runtimeTaskData, completed, rewarded, seen, rewards);
};

}  // namespace brinehold
