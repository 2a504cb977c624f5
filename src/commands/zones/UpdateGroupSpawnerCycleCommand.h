#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// "UPDATE_GROUP_SPAWNER_CYCLE": moves a spawner on in its list and spawns that member. The timer then rests until a
/// member leaves the group.
class UpdateGroupSpawnerCycleCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;
};

}  // namespace brinehold
