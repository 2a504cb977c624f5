#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// Carries out the commands of type "LEVEL_UP_EQUIPMENT_COMMAND".
// TODO(commands): everything.
class LevelUpEquipmentCommand : public BaseCommand {
public:
    void ExecuteBodyCommand(const CommandArguments& /*run*/) override {}
};

}  // namespace brinehold
