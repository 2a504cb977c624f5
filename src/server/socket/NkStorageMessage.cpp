/*
 * Decides whether a notification subject is one of the five storage subjects, ignoring surrounding
 * whitespace but not differences in case.
 */
#include "server/socket/NkStorageMessage.h"

#include "platform/core/Strings.h"

namespace brinehold {

bool NkStorageMessage::IsStorageMessage(std::string_view subject) {
    const std::string trimmed = Strings::Trim(subject);
    return trimmed == MessageOwnerSwitch || trimmed == MessagePersistSyslog || trimmed == MessageSessionSyslog ||
           trimmed == MessageEndSyslog || trimmed == MessageConnectionStatus;
}

}  // namespace brinehold
