#pragma once

#include <string>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/TaskType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Something for the player to do a number of times. Its title and tooltip are terms.
struct TaskData {
    std::string id;
    std::string title;
    std::string icon;
    TaskType taskType = TaskType::Harvest;
    int amount = 0;
    /// The object, type or other id that counts, as the task type demands.
    std::string target;
    /// A further condition of some task types, such as the health to keep.
    std::string conditionValue;
    /// Pirate level.
    int levelUnlock = 0;
    std::vector<std::string> requiredTasks;
    std::string lootId;
    /// The prize when it is a chest mission.
    std::string rewardChestId;
    int experience = 0;
    bool animateOnUpdate = false;
    std::string tooltip;

    JSON_RECORD(TaskData, id, title, icon, (taskType, "taskType", JsonField::EnumAsName), amount, target,
                conditionValue, levelUnlock, requiredTasks, lootId, rewardChestId, experience, animateOnUpdate,
                tooltip);
};

TABLE_ROOT(TasksDataRoot, TaskData);

}  // namespace brinehold
