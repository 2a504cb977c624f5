#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// "EMPTY": only the head and the tail, as for removing the trigger or chaining another command.
class EmptyCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& /*run*/) override {}
};

}  // namespace brinehold
