#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/enums/ChapterThreadType.h"
#include "data/records/save/RuntimeChapterData.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The player's place in the story.
struct RuntimeChaptersProgressionData {
    /// Absent until the chapter system has started.
    std::optional<OrderedMap<ChapterThreadType, Ref<RuntimeChapterData>>> currentChapters;
    std::vector<std::string> completedChapters;
    std::vector<std::string> chaptersWaitingToStart;
    /// Chapters begun by a collection on the Tasks screen, whose opening words wait until the player has put it away.
    /// Kept in the save, so that a game closed with the screen still open tells them when it starts again.
    std::vector<std::string> chaptersWaitingForTheTasks;

    JSON_RECORD(RuntimeChaptersProgressionData, currentChapters, completedChapters, chaptersWaitingToStart,
                chaptersWaitingForTheTasks);
};

}  // namespace brinehold
