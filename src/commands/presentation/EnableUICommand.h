#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// Carries out the commands of type "ENABLE_UI".
// TODO(commands): everything.
class EnableUICommand : public BaseCommand {
public:
    void ExecuteBodyCommand(const CommandArguments& /*run*/) override {}
};

}  // namespace brinehold
