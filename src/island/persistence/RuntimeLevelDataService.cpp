/*
 * Stores level records in the database under prefixed keys and remembers which keys were saved, so
 * that a flush can go by those. A save adds its key, a deletion removes it, and `TakeChangedKeys`
 * hands the list over and starts a new one.
 */
#include "island/persistence/RuntimeLevelDataService.h"

#include <utility>

#include "data/records/save/RuntimeLevelData.h"
#include "data/store/DatabaseService.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "platform/core/Lists.h"
#include "platform/json/Json.h"

namespace brinehold {

Ref<RuntimeLevelData> RuntimeLevelDataService::GetRuntimeLevelData(const std::string& levelId) {
    return database->Get<Ref<RuntimeLevelData>>(KeyOf(levelId));
}

Ref<RuntimeLevelData> RuntimeLevelDataService::GetRuntimeLevelData(LevelPersistentSystem& levelPersistent,
                                                                   const std::string& levelId) {
    if (!GetRuntimeLevelData(levelId)) {
        // `SaveLevel` returns nothing, so the record is looked up again. It is still null if the
        // level is unknown. For the player's current level the live state is saved instead of the
        // map.
        levelPersistent.SaveLevel(levelId, /*forceSave=*/false);
    }
    return GetRuntimeLevelData(levelId);
}

bool RuntimeLevelDataService::TryGetRunTimeLevelData(const std::string& zoneId,
                                                     Ref<RuntimeLevelData>& runtimeLevelData) {
    runtimeLevelData = GetRuntimeLevelData(zoneId);
    return static_cast<bool>(runtimeLevelData);
}

std::vector<Ref<RuntimeLevelData>> RuntimeLevelDataService::GetAllIslandRuntimeLevelData() {
    return database->GetAll<Ref<RuntimeLevelData>>(KeyOf("island"));
}

Ref<RuntimeGridObjectData> RuntimeLevelDataService::GetRuntimeGridObjectFromData(
    const std::string& gridObjectId, const Ref<RuntimeLevelData>& runtimeLevelData) {
    // Several objects may share an id; the first in the record's order is taken, and null is
    // returned when none matches.
    return Lists::FindFirst(runtimeLevelData->runtimeGridObjects,
                            [&](const Ref<RuntimeGridObjectData>& object) { return object->id == gridObjectId; });
}

std::vector<Ref<RuntimeZoneObjectData>> RuntimeLevelDataService::GetListedRunTimeZoneObjectsInLayer(
    const Ref<RuntimeLevelData>& runtimeLevelData, const std::vector<std::string>& objectIds,
    const std::string& zoneLayerId) {
    return Lists::Where(runtimeLevelData->runtimeZoneObjects, [&](const Ref<RuntimeZoneObjectData>& object) {
        return object->zoneLayerId == zoneLayerId && Lists::Contains(objectIds, object->id);
    });
}

void RuntimeLevelDataService::SaveRuntimeLevelData(const std::string& levelId,
                                                   const Ref<RuntimeLevelData>& runtimeLevelData, bool flush) {
    const std::string key = KeyOf(levelId);
    // Two saves of the level `a` leave `runtime_a` in the list once.
    if (!Lists::Contains(changedKeys, key)) {
        changedKeys.push_back(key);
    }
    database->Set(key, runtimeLevelData, /*persist=*/true, flush);
}

void RuntimeLevelDataService::DeleteRuntimeLevelData(const std::string& levelId) {
    // Forgotten first, so that a later flush by keys is not asked for a record that is gone.
    std::erase(changedKeys, KeyOf(levelId));
    database->Clear(KeyOf(levelId), /*saveToCloud=*/true);
}

// The list is emptied before it is filtered, so a key whose record is missing is dropped for good,
// and a second call in a row returns nothing. The caller has to deal with the keys it receives, as
// they are not offered again.
std::vector<std::string> RuntimeLevelDataService::TakeChangedKeys() {
    // The store may have been replaced by a download since.
    return Lists::Where(std::exchange(changedKeys, {}), [&](const std::string& key) { return database->HasKey(key); });
}

}  // namespace brinehold
