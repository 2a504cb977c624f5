#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

/// "RECEIVE_MAIL_COMMAND": tells the mailbox to look at its letters again.
class ReceiveMailCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;
};

}  // namespace brinehold
