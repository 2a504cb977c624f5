/*
 * Collects object positions in a nested table by object, level and cell, then hands each object
 * and saved level to a callback with the cells whose clouds are gone.
 */
#include "data/versions/MigratorTiledData.h"

#include "island/persistence/RuntimeLevelDataService.h"

namespace brinehold {

void MigratorTiledData::AddObjectPosition(const std::string& objectId, const std::string& levelId, int x, int y,
                                          const MigrationUtils::Ids& cloudIds) {
    // The table is made with the first position, so a copy taken before that builds one of its
    // own.
    if (!PositionsByLevelIdByObjectId) {
        PositionsByLevelIdByObjectId = MakeRef<OrderedMap<std::string, PositionsByLevelId>>();
    }
    (*PositionsByLevelIdByObjectId)[objectId][levelId].Add({x, y}, cloudIds);
}

void MigratorTiledData::IterateUnlockedObjectPositions(
    RuntimeLevelDataService& runtimeLevelDataService,
    const Action<const MigratorTiledItemData&>& iterateItemCallback) const {
    if (!PositionsByLevelIdByObjectId) {
        return;
    }
    for (const auto& [objectId, levels] : *PositionsByLevelIdByObjectId) {
        for (const auto& [levelId, cells] : levels) {
            // The filter reads the record just before each callback, so changes made by one
            // callback show in the next result.
            if (const Ref<RuntimeLevelData> level = runtimeLevelDataService.GetRuntimeLevelData(levelId)) {
                iterateItemCallback(
                    {objectId, level, MigrationUtils::FilterUnlockedObjectIdPositions(cells, *level), levelId});
            }
        }
    }
}

}  // namespace brinehold
