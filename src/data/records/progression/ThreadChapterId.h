#pragma once

#include <string>
#include <utility>

#include "data/records/enums/ChapterThreadType.h"

namespace brinehold {

/// A chapter together with the quest thread in which it runs.
struct ThreadChapterId {
    ThreadChapterId(ChapterThreadType thread, std::string chapterId)
        : Thread(thread), ChapterId(std::move(chapterId)) {}

    ChapterThreadType Thread;
    std::string ChapterId;
};

}  // namespace brinehold
