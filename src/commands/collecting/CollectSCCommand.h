#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// Carries out the commands of type "COLLECT_SC".
// TODO(commands): everything.
class CollectSCCommand : public BaseCommand {
public:
    void ExecuteBodyCommand(const CommandArguments& /*run*/) override {}
};

}  // namespace brinehold
