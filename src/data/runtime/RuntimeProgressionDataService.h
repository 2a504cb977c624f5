#pragma once

#include "data/queries/ICacheHandler.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;
struct RuntimeProgressionData;

/// Keeps the progression record at hand. Callers change it in place.
class RuntimeProgressionDataService : public ICacheHandler {
public:
    Ref<RuntimeProgressionData> GetRuntimeProgressionData();
    void ClearCache() override { record = nullptr; }

private:
    Injected<DatabaseService> database;
    Ref<RuntimeProgressionData> record;
};

}  // namespace brinehold
