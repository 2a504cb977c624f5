#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// "VIBRATION": vibrates the device, if the player wants that.
class VibrationCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;
};

}  // namespace brinehold
