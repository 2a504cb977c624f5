/*
 * Picks one object id from a comma-separated output and spawns it on the command's own cell
 * through a new grid spawn command, which takes over the count.
 */
#include "commands/spawning/SpawnOnClaimedGridCommand.h"

#include <string>
#include <vector>

#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/records/commands/CommandData.h"
#include "entities/GameEntity.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Strings.h"

namespace brinehold {

void SpawnOnClaimedGridCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (run.commandData->output.empty()) {
        return;
    }
    const std::vector<std::string> choices = Strings::Split(run.commandData->output, ',');
    // With "hut,tent" and no depot the second id is taken. A lone id is used whether there is a
    // depot or not.
    const bool takesSecond = choices.size() > 1 && !sceneSystem->GetEntityWithTypeId(Constants::OBJECT_TYPE_DEPOT);
    const Ref<CommandData> spawn = CommandRecords::SpawnOnGrid(choices.at(takesSecond ? 1 : 0), run.commandData->count);
    // A trigger that has lost its view is not handed on.
    const bool triggerRemains = run.trigger && run.trigger->hasView();
    commandSystem->Execute({}, spawn, run.cell, triggerRemains ? run.trigger : nullptr);
}

}  // namespace brinehold
