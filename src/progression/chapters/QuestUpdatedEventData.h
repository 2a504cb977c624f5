#pragma once

#include <string>

namespace brinehold {

/// What "quest_updated" tells about a quest of the older quest lines, which chapters leave alone.
struct QuestUpdatedEventData {
    std::string questId;
    bool completed = false;
    /// A quest's skirmish has been won.
    bool skirmishDefeated = false;
    bool rewarded = false;
};

}  // namespace brinehold
