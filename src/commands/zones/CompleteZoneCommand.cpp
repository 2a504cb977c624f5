/*
 * Appends the zone id in the command's output to the list of completed zone levels, which it
 * changes in place through a reference.
 */
#include "commands/zones/CompleteZoneCommand.h"

#include <string>
#include <vector>

#include "data/records/commands/CommandData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "platform/core/Lists.h"

namespace brinehold {

void CompleteZoneCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const std::string& zoneId = run.commandData->output;
    std::vector<std::string>& completed =
        runtimeProgressionDataService->GetRuntimeProgressionData()->completedZoneLevels;
    // An empty id is ignored, and a zone completed twice is stored once.
    if (!zoneId.empty() && !Lists::Contains(completed, zoneId)) {
        completed.push_back(zoneId);
    }
}

}  // namespace brinehold
