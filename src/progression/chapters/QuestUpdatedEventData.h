#pragma once

#include <string>

namespace brinehold {

/// What "quest_updated" tells about a quest of the older quest lines, which chapters leave alone.
struct QuestUpdatedEventData {
    std::string questId;
    bool completed = false;
};

}  // namespace brinehold
