/*
 * Builds a message object in memory from a template id and a payload; nothing here stores it, so
 * the caller has to put it into a record to keep it.
 */
#include "data/runtime/PlayerMessages.h"

#include <utility>

#include "platform/async/Time.h"
#include "platform/core/Guid.h"

namespace brinehold {

Ref<RuntimePlayerMessageData> NewPlayerMessage(std::string templateId,
                                               std::vector<RuntimePlayerMessagePayloadData> payload) {
    const auto message = MakeRef<RuntimePlayerMessageData>();
    message->messageId = Guid::NewGuid().ToString();
    message->templateId = std::move(templateId);
    message->timestamp = Time::LocalNow();
    message->payload = std::move(payload);
    return message;
}

}  // namespace brinehold
