#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// "APPLY_FOOTPRINT_EFFECT": lays the special tiles of an object's footprint, such as the mat before a stall.
class ApplyFootprintEffectCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    /// Only a plain cell is replaced.
    void LayTile(int footprintId, int row, int column);
};

}  // namespace brinehold
