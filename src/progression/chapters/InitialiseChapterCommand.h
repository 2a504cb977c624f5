#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// Carries out the commands of type "INITIALISE_CHAPTER".
// TODO(progression): everything.
class InitialiseChapterCommand : public BaseCommand {
public:
    void ExecuteBodyCommand(const CommandArguments& /*run*/) override {}
};

}  // namespace brinehold
