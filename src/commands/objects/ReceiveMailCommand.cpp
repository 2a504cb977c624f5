/*
 * Announces a mail update under one event id on two buses. The command's output is only logged.
 */
#include "commands/objects/ReceiveMailCommand.h"

#include <string>

#include "app/base/LogWrapper.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/commands/CommandData.h"

namespace brinehold {

void ReceiveMailCommand::ExecuteBodyCommand(const CommandArguments& run) {
    LogWrapper::Warning("<color=orange>ReceiveMailCommand</color> - command data output: " + run.commandData->output);
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_MAIL_UPDATE, "$messageID");
    // The mailbox's own views listen on the plain bus.
    EventDispatcherService<>::Dispatch(Constants::EVENT_MAIL_UPDATE);
}

}  // namespace brinehold
