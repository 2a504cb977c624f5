#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// Carries out the commands of type "ZONE_BOSS_VICTORY".
// TODO(commands): everything.
class ZoneBossVictoryCommand : public BaseCommand {
public:
    void ExecuteBodyCommand(const CommandArguments& /*run*/) override {}
};

}  // namespace brinehold
