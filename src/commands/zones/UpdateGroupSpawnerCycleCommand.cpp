/*
 * Moves the trigger's list index by the command's count, resets its timer and spawns the selected
 * member with a nested command. Index and timer are settled before that command runs on the same
 * trigger.
 */
#include "commands/zones/UpdateGroupSpawnerCycleCommand.h"

#include "app/base/constants/CommandTypes.h"
#include "data/records/commands/CommandData.h"
#include "data/records/enums/GroupSpawnerType.h"
#include "entities/GameEntity.h"
#include "entities/components/GroupSpawnerComponent.h"
#include "entities/components/ObjectComponents.h"

namespace brinehold {

void UpdateGroupSpawnerCycleCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const Ref<GameEntity>& trigger = run.trigger;
    if (!trigger || !trigger->hasObjectData() || !trigger->hasGroupSpawner() || !trigger->hasTimedCommand()) {
        return;
    }
    GroupSpawnerComponent& group = trigger->groupSpawner();
    const int length = static_cast<int>(group.containedArrayObjectIds.size());
    if (length == 0) {
        return;
    }
    group.cycleIndex += run.commandData->count;
    // In a list of 3, index 2 plus a count of 1 gives 3: Cycle wraps to 0, while Sequence stays on
    // the last entry, 2.
    if (group.cycleIndex >= length && group.type == GroupSpawnerType::Cycle) {
        group.cycleIndex %= length;
    } else if (group.cycleIndex >= length && group.type == GroupSpawnerType::Sequence) {
        group.cycleIndex = length - 1;
    }

    TimedCommandComponent& timer = trigger->timedCommand();
    timer.repeatCommand = 0;
    timer.remainingTime = timer.maxTime;
    timer.enabled = false;
    // A negative index, or one past the end for another group type, spawns nothing, though the
    // timer has been reset.
    if (group.cycleIndex >= 0 && group.cycleIndex < length) {
        RunNested({.type = Constants::COMMAND_SPAWN_IN_ZONE,
                   .output = group.containedArrayObjectIds.at(group.cycleIndex),
                   .count = 1},
                  run);
    }
}

}  // namespace brinehold
