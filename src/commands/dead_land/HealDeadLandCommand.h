#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// Carries out the commands of type "HEAL_DEAD_LAND".
// TODO(commands): everything.
class HealDeadLandCommand : public BaseCommand {
public:
    void ExecuteBodyCommand(const CommandArguments& /*run*/) override {}
};

}  // namespace brinehold
