/*
 * Passes the output to the dialog system as the dialog to start, and does nothing when it is
 * empty.
 */
#include "commands/presentation/DialogCommand.h"

#include "data/records/commands/CommandData.h"
#include "island/dialogs/DialogSystem.h"

namespace brinehold {

void DialogCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (!run.commandData->output.empty()) {
        dialogSystem->StartDialog(run.commandData->output);
    }
}

}  // namespace brinehold
