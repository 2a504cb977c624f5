#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// Carries out the commands of type "UPGRADE_ISLAND_RESOURCE_GENERATOR".
// TODO(commands): everything.
class UpgradeIslandResourceGeneratorCommand : public BaseCommand {
public:
    void ExecuteBodyCommand(const CommandArguments& /*run*/) override {}
};

}  // namespace brinehold
