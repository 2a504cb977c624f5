#include "island/crew/SpawnCrewMemberGotchaCommand.h"

#include <string>

#include "app/base/constants/CommandTypes.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"

namespace brinehold {

// Draws a kind of pirate anew in each round, so a count of 3 can bring three different kinds, and
// hands each draw to the ordinary spawn command.
void SpawnCrewMemberGotchaCommand::ExecuteBodyCommand(const CommandArguments& run) {
    for (int round = 0; round < run.commandData->count; ++round) {
        const std::string crewId = dataProviderSystem->GetCrewMemberFromGotcha(run.commandData->output);
        // The count is 1 because the loop already does the repeating.
        const auto spawn = MakeRef<CommandData>(CommandData{
            .id = crewId, .type = Constants::COMMAND_SPAWN_CREW, .output = crewId, .count = 1, .createNew = true});
        commandSystem->Execute(run.callback, spawn, run.executePos, run.cell, run.trigger);
    }
}

}  // namespace brinehold
