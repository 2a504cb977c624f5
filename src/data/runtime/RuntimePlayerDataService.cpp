/*
 * Reads the player record from the database on first use, then looks up and edits the messages
 * stored inside it. Every method goes through GetRuntimePlayerData, so after ClearCache the next
 * call of any of them asks the database again.
 */
#include "data/runtime/RuntimePlayerDataService.h"

#include <utility>

#include "app/base/constants/DataKeys.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/PlayerMessages.h"
#include "data/store/DatabaseService.h"
#include "platform/core/Lists.h"

namespace brinehold {

// An empty answer is not remembered, so the next call asks the database once more.
Ref<RuntimePlayerData> RuntimePlayerDataService::GetRuntimePlayerData() {
    if (!record) {
        record = database->Get<Ref<RuntimePlayerData>>(Constants::DB_KEY_PLAYER_DATA);
    }
    return record;
}

std::string RuntimePlayerDataService::GetCurrentZoneLevel() {
    return GetRuntimePlayerData()->currentZoneLevelId;
}

void RuntimePlayerDataService::SaveMessage(const std::string& templateID,
                                           std::vector<RuntimePlayerMessagePayloadData> payloadData) {
    GetRuntimePlayerData()->messages.push_back(NewPlayerMessage(templateID, std::move(payloadData)));
}

// Takes out at most one message, the first with this id. An unknown id leaves the list as it was.
void RuntimePlayerDataService::DeleteMessage(const std::string& messageId) {
    Lists::RemoveFirstIf(GetRuntimePlayerData()->messages,
                         [&](const auto& message) { return message->messageId == messageId; });
}

// False for an empty list as well, so it does not tell "all read" from "no messages"; HasMessages
// does.
bool RuntimePlayerDataService::HasUnreadMessages() {
    return Lists::Any(GetRuntimePlayerData()->messages, [](const auto& message) { return !message->isRead; });
}

bool RuntimePlayerDataService::HasMessages() {
    return !GetRuntimePlayerData()->messages.empty();
}

void RuntimePlayerDataService::DebugClearMessages() {
    GetRuntimePlayerData()->messages.clear();
}

}  // namespace brinehold
