#pragma once

#include <string>
#include <vector>

#include "data/queries/ICacheHandler.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;
struct RuntimePlayerData;
struct RuntimePlayerMessagePayloadData;

/// Keeps the player record at hand, and the letters in it. Callers change it in place, and the next flush saves it.
class RuntimePlayerDataService : public ICacheHandler {
public:
    Ref<RuntimePlayerData> GetRuntimePlayerData();
    void ClearCache() override { record = nullptr; }

    std::string GetCurrentZoneLevel();

    void SaveMessage(const std::string& templateID, std::vector<RuntimePlayerMessagePayloadData> payloadData);
    void DeleteMessage(const std::string& messageId);
    bool HasUnreadMessages();
    bool HasMessages();
    void DebugClearMessages();

private:
    Injected<DatabaseService> database;
    Ref<RuntimePlayerData> record;
};

}  // namespace brinehold
