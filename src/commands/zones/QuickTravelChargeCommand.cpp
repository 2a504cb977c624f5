/*
 * Shows a floating text with the gain when the count is positive.
 */
#include "commands/zones/QuickTravelChargeCommand.h"

#include "data/records/commands/CommandData.h"
#include "entities/factory/FactoryGUI.h"
#include "platform/core/Format.h"

namespace brinehold {

void QuickTravelChargeCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (run.commandData->count > 0) {
        factoryGUI->DisplayFloatingTextWorldPos(Format("+{0} quick travel", run.commandData->count), run.executePos);
    }
    // Stands outside the condition, so a count of zero still reports.
    run.Report(false);
}

}  // namespace brinehold
