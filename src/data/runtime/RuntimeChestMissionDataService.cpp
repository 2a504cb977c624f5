/*
 * Fetches the chest-mission record on first demand, keeps it until the cache is cleared, and turns
 * its active slots into lines for analytics.
 */
#include "data/runtime/RuntimeChestMissionDataService.h"

#include <vector>

#include "app/base/constants/DataKeys.h"
#include "data/records/save/RuntimeChestMissionsProgressionData.h"
#include "data/store/DatabaseService.h"
#include "platform/core/Format.h"
#include "platform/json/Json.h"

namespace brinehold {

Ref<RuntimeChestMissionsProgressionData> RuntimeChestMissionDataService::GetRuntimeChestMissionData() {
    if (!record) {
        record = database->Get<Ref<RuntimeChestMissionsProgressionData>>(Constants::DB_KEY_CHEST_MISSIONS_DATA);
    }
    return record;
}

std::string RuntimeChestMissionDataService::AnalyticChestMissionProgress() const {
    // Works only on the cached record and never asks the store, so the list is empty again after
    // ClearCache.
    if (!record) {
        return "[]";
    }
    std::vector<std::string> lines;
    for (const auto& [type, slot] : record->slots) {
        // The state is tested first; only an active slot needs both its task row and its runtime
        // task.
        if (slot->CurrentMissionState == MissionState::Active) {
            lines.push_back(Format("{0},{1},{2}", slot->taskData->id, slot->runtimeTaskData->currentProgress,
                                   slot->taskData->amount));
        }
    }
    return ToJson(lines);
}

}  // namespace brinehold
