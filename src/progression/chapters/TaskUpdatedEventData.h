#pragma once

#include <string>

namespace brinehold {

/// What "task_updated" tells about one task: where it stands now. Chapter tasks carry no quest id.
struct TaskUpdatedEventData {
    std::string questId;
    std::string taskId;
    float currentProgress = 0;
    bool completed = false;
    /// The quest screen makes the row move.
    bool animates = false;
    bool rewarded = false;
};

}  // namespace brinehold
