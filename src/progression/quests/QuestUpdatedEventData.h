#pragma once

#include <string>

namespace brinehold {

/// What changed in a chapter quest, for the screens that show quests.
struct QuestUpdatedEventData {
    std::string questId;
    bool completed = false;
    bool skirmishDefeated = false;
    bool rewarded = false;
};

}  // namespace brinehold
