#pragma once

#include "data/queries/ICacheHandler.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;
struct RuntimePlayerData;

/// Keeps the player record at hand. Callers change it in place.
// TODO(data): every operation but fetching the record.
class RuntimePlayerDataService : public ICacheHandler {
public:
    Ref<RuntimePlayerData> GetRuntimePlayerData();
    void ClearCache() override { record = nullptr; }

private:
    Injected<DatabaseService> database;
    Ref<RuntimePlayerData> record;
};

}  // namespace brinehold
