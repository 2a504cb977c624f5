#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;
struct RuntimeLevelData;

/// Reads and stores the saved record of each level.
// TODO(island): everything but reading and storing one record.
class RuntimeLevelDataService {
public:
    /// Empty for a level that was never saved.
    Ref<RuntimeLevelData> GetRuntimeLevelData(const std::string& levelId);
    void SaveRuntimeLevelData(const std::string& levelId, const Ref<RuntimeLevelData>& runtimeLevelData, bool flush);

private:
    Injected<DatabaseService> database;
};

}  // namespace brinehold
