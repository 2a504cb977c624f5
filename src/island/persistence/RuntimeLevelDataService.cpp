#include "island/persistence/RuntimeLevelDataService.h"

#include "data/records/save/RuntimeLevelData.h"
#include "data/store/DatabaseService.h"

namespace brinehold {

Ref<RuntimeLevelData> RuntimeLevelDataService::GetRuntimeLevelData(const std::string& levelId) {
    return database->Get<Ref<RuntimeLevelData>>("runtime_" + levelId);
}

void RuntimeLevelDataService::SaveRuntimeLevelData(const std::string& levelId,
                                                   const Ref<RuntimeLevelData>& runtimeLevelData, bool flush) {
    database->Set("runtime_" + levelId, runtimeLevelData, /*persist=*/true, flush);
}

}  // namespace brinehold
