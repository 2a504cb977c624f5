#pragma once

#include <string>

#include "data/queries/ICacheHandler.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;
struct RuntimeChestMissionsProgressionData;

/// Keeps the chest-mission record at hand. There is none until the chest-mission system has made it.
class RuntimeChestMissionDataService : public ICacheHandler {
public:
    Ref<RuntimeChestMissionsProgressionData> GetRuntimeChestMissionData();
    void ClearCache() override { record = nullptr; }

    /// A JSON list with "task,progress,amount" for each active mission. Empty until somebody has fetched the record.
    std::string AnalyticChestMissionProgress() const;

private:
    Injected<DatabaseService> database;
    Ref<RuntimeChestMissionsProgressionData> record;
};

}  // namespace brinehold
