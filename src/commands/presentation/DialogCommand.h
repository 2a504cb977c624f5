#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class DialogSystem;

/// "START_DIALOG": starts a conversation.
class DialogCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    Injected<DialogSystem> dialogSystem;
};

}  // namespace brinehold
