#pragma once

#include <string>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A group of tasks with a reward of its own. Its title and description are terms.
struct QuestData {
    std::string id;
    std::string title;
    std::string description;
    std::string icon;
    std::vector<std::string> tasks;
    std::string skirmishId;
    /// Pirate level.
    int levelUnlock = 0;
    std::vector<std::string> requiredQuests;
    std::string lootId;
    int experience = 0;
    /// Seconds.
    float skipTime = 0;

    JSON_RECORD(QuestData, id, title, description, icon, tasks, skirmishId, levelUnlock, requiredQuests, lootId,
                experience, skipTime);
};

TABLE_ROOT(QuestsDataRoot, QuestData);

}  // namespace brinehold
