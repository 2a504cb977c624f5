#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// "BEGIN_EVOLUTION": levels a piece of equipment up or, at its highest level, has it ask for its evolution.
class BeginEvolutionCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;
};

}  // namespace brinehold
