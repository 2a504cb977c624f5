#pragma once

#include <string>
#include <vector>

#include "app/base/values/IntVector2.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class LevelPersistentSystem;
class RuntimeProgressionDataService;
class TILED_DataProvider;
class ZoneLevelObjectsLoaderSystem;
struct RuntimeLevelData;
struct RuntimeZoneObjectData;
struct ZoneMapData;

/// One placement on a zone's map that the zone's saved record has lost.
struct MissingZoneObject {
    std::string missingObjectId;
    IntVector2 tilePosition;
};

/// Keeps the saved record of a sea zone whole. Every lasting object that the map puts in an unlocked area must be in
/// the record; one that is not, such as an island the player could then never reach, is reported and put back.
class DataValidationSystem {
public:
    /// Map objects with either of these in their id are allowed to stay gone.
    static constexpr char IGNORE_NO_REGEN[] = "_no_regen";
    static constexpr char IGNORE_SKIRMISH_POINT[] = "skirmish_zone_point_";

    void PatchAndReportMissingZoneObjects(const std::string& zoneId, const Ref<RuntimeLevelData>& runtimeLevelData,
                                          bool triggerSpawnOfMissingObjects, const std::string& errorDescriptionPrefix);

    /// Also takes the cloud of each unlocked area off the list.
    std::vector<MissingZoneObject> FindMissingZoneObjectsForZone(
        const std::string& zoneId, std::vector<Ref<RuntimeZoneObjectData>>& runtimeZoneObjectsData);

    void PatchZoneObjectsForZoneWithoutSave(const std::string& zoneId,
                                            const std::vector<MissingZoneObject>& missingZoneObjectsList,
                                            const Ref<RuntimeLevelData>& runtimeLevelData, bool triggerSpawnInZone);

private:
    bool IsOpen(const std::string& zoneId, const ZoneMapData& area);
    bool MustBeSaved(const std::string& objectId);

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoader;
    Injected<LevelPersistentSystem> levelPersistentSystem;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<TILED_DataProvider> tiledDataProvider;
};

}  // namespace brinehold
