#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// Carries out the commands of type "UPDATE_GROUP_SPAWNER_CYCLE".
// TODO(commands): everything.
class UpdateGroupSpawnerCycleCommand : public BaseCommand {
public:
    void ExecuteBodyCommand(const CommandArguments& /*run*/) override {}
};

}  // namespace brinehold
