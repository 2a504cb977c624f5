#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;
class LevelPersistentSystem;
struct RuntimeGridObjectData;
struct RuntimeLevelData;
struct RuntimeZoneObjectData;

/// Keeps one record for each level in the save store. A record is shared: whoever changes one in place passes it to
/// `SaveRuntimeLevelData`, so that the next save writes it.
class RuntimeLevelDataService {
public:
    static std::string KeyOf(const std::string& levelId) { return "runtime_" + levelId; }

    /// None before the level's first save.
    Ref<RuntimeLevelData> GetRuntimeLevelData(const std::string& levelId);
    /// Builds a missing record from the level's map.
    Ref<RuntimeLevelData> GetRuntimeLevelData(LevelPersistentSystem& levelPersistent, const std::string& levelId);
    bool TryGetRunTimeLevelData(const std::string& zoneId, Ref<RuntimeLevelData>& runtimeLevelData);
    /// The home island is not among them.
    std::vector<Ref<RuntimeLevelData>> GetAllIslandRuntimeLevelData();

    static Ref<RuntimeGridObjectData> GetRuntimeGridObjectFromData(const std::string& gridObjectId,
                                                                   const Ref<RuntimeLevelData>& runtimeLevelData);
    static std::vector<Ref<RuntimeZoneObjectData>> GetListedRunTimeZoneObjectsInLayer(
        const Ref<RuntimeLevelData>& runtimeLevelData, const std::vector<std::string>& objectIds,
        const std::string& zoneLayerId);

    void SaveRuntimeLevelData(const std::string& levelId, const Ref<RuntimeLevelData>& runtimeLevelData,
                              bool flush = false);
    /// In the cloud too.
    void DeleteRuntimeLevelData(const std::string& levelId);
    /// The keys of the records that were saved since the last call, once each, for a flush that goes by keys.
    std::vector<std::string> TakeChangedKeys();

private:
    Injected<DatabaseService> database;
    std::vector<std::string> changedKeys;
};

}  // namespace brinehold
