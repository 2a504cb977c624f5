#pragma once

#include <string>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/ChapterThreadType.h"
#include "data/records/enums/CharacterPortraitType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One step of the story. Chapters of different threads run side by side.
struct ChapterData {
    std::string id;
    int number = 0;
    /// Term.
    std::string title;
    /// Task ids; the first drives the chapter.
    std::vector<std::string> tasks;
    CharacterPortraitType characterAssigned = CharacterPortraitType::Marlow;
    /// Started when this one is collected.
    std::vector<std::string> nextChapterIds;
    /// Pirate level.
    int levelUnlock = 0;
    std::vector<std::string> requiredChapters;
    std::string lootId;
    int experience = 0;
    ChapterThreadType threadType = ChapterThreadType::Main;

    JSON_RECORD(ChapterData, id, number, title, tasks, characterAssigned, nextChapterIds, levelUnlock, requiredChapters,
                lootId, experience, threadType);
};

TABLE_ROOT(ChaptersDataRoot, ChapterData);

}  // namespace brinehold
