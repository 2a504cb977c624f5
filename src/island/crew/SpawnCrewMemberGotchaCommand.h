#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// "SPAWN_CREW_GOTCHA": spawns new pirates, each drawn by lot among those with the tag `output`.
class SpawnCrewMemberGotchaCommand : public BaseCommand {
public:
    void ExecuteBodyCommand(const CommandArguments& run) override;
};

}  // namespace brinehold
