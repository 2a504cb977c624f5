#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// Carries out the commands of type "SPAWN_UNLOCKED_LOOT".
// TODO(commands): everything.
class SpawnOnGridUnlockedLootCommand : public BaseCommand {
public:
    void ExecuteBodyCommand(const CommandArguments& /*run*/) override {}
};

}  // namespace brinehold
