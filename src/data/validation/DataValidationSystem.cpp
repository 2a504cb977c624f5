/*
 * Compares the objects that the map places in a zone's open areas with the zone's saved list, and
 * puts back the ones that are gone. `PatchAndReportMissingZoneObjects` is the whole path: it
 * searches, reports the missing ids, then recreates them and, if asked, spawns them. The search
 * and the repair work on the same `runtimeZoneObjects` list, which the search itself also changes.
 */
#include "data/validation/DataValidationSystem.h"

#include <algorithm>
#include <iterator>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/utils/ExtensionMethods.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/ZoneMapData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"

namespace brinehold {

namespace {

using SavedObjects = std::vector<Ref<RuntimeZoneObjectData>>;

// The predicate holds a reference to the id, so it must not outlive the string it was given.
auto WithId(const std::string& objectId) {
    return [&objectId](const Ref<RuntimeZoneObjectData>& object) { return object->id == objectId; };
}

void RemoveLast(SavedObjects& objects, const std::string& objectId) {
    const auto last = std::find_if(objects.rbegin(), objects.rend(), WithId(objectId));
    if (last != objects.rend()) {
        // A reverse iterator's `base()` points one past the element it stands for. If the match is
        // at index 1 of three, `base()` is index 2 and `std::prev` leads back to 1.
        objects.erase(std::prev(last.base()));
    }
}

}  // namespace

void DataValidationSystem::PatchAndReportMissingZoneObjects(const std::string& zoneId,
                                                            const Ref<RuntimeLevelData>& runtimeLevelData,
                                                            bool triggerSpawnOfMissingObjects,
                                                            const std::string& errorDescriptionPrefix) {
    const std::vector<MissingZoneObject> missing =
        FindMissingZoneObjectsForZone(zoneId, runtimeLevelData->runtimeZoneObjects);
    // The list may have changed even when nothing is missing, since the search has already taken
    // the clouds of open areas off it.
    if (missing.empty()) {
        return;
    }
    AnalyticTracker::SendGenericErrorEvent("BH-1350",
                                           errorDescriptionPrefix + " Missing Zone Object Data for Zone ID " + zoneId,
                                           Lists::Select(missing, &MissingZoneObject::missingObjectId));
    PatchZoneObjectsForZoneWithoutSave(zoneId, missing, runtimeLevelData, triggerSpawnOfMissingObjects);
}

std::vector<MissingZoneObject> DataValidationSystem::FindMissingZoneObjectsForZone(
    const std::string& zoneId, SavedObjects& runtimeZoneObjectsData) {
    std::vector<MissingZoneObject> missing;
    for (const Ref<ZoneMapData>& area : dataProviderSystem->GetZoneMapDataByZone(zoneId)) {
        if (!IsOpen(zoneId, *area)) {
            continue;
        }
        RemoveLast(runtimeZoneObjectsData, area->areaCloudId);
        for (const auto& [objectId, placements] : tiledDataProvider->GetLayerObjects(zoneId, area->layerId)) {
            // Objects are matched by id alone. If the map places an id three times and the list
            // has one of them, nothing is reported; if it has none, all three placements are.
            if (Lists::Any(runtimeZoneObjectsData, WithId(objectId)) || !MustBeSaved(objectId)) {
                continue;
            }
            for (const auto& [tile, cell] : placements) {
                missing.push_back({objectId, ExtensionMethods::ToIntVector2(cell)});
            }
        }
    }
    return missing;
}

void DataValidationSystem::PatchZoneObjectsForZoneWithoutSave(
    const std::string& zoneId, const std::vector<MissingZoneObject>& missingZoneObjectsList,
    const Ref<RuntimeLevelData>& runtimeLevelData, bool triggerSpawnInZone) {
    // Each placement gets its own record, so an id that the map places twice is recreated twice,
    // each time at its own cell.
    for (const auto& [objectId, cell] : missingZoneObjectsList) {
        const Ref<RuntimeZoneObjectData> restored =
            levelPersistentSystem->CreateRuntimeZoneObjectData({cell, objectId}, zoneId, Constants::NO_ZONE_LAYER_ID);
        if (triggerSpawnInZone) {
            zoneLevelObjectsLoader->TriggerSpawnInZoneCommand(objectId, Constants::NO_ZONE_LAYER_ID,
                                                              ExtensionMethods::ToVector2(cell),
                                                              /*calculatePosition=*/true, VariantMap());
        }
        runtimeLevelData->runtimeZoneObjects.push_back(restored);
    }
}

bool DataValidationSystem::IsOpen(const std::string& zoneId, const ZoneMapData& area) {
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    // The level is inclusive: an area that asks for level 5 opens at level 5. It must also have
    // been unlocked in the progression.
    return progression->pirateLevel >= area.pirateLevel && progression->IsAreaUnlocked(zoneId, area.layerId);
}

bool DataValidationSystem::MustBeSaved(const std::string& objectId) {
    if (Strings::Contains(objectId, IGNORE_NO_REGEN) || Strings::Contains(objectId, IGNORE_SKIRMISH_POINT)) {
        return false;
    }
    const Ref<ZoneObjectData> object = dataProviderSystem->GetZoneObjectData(objectId);
    // An id without a description counts as lasting, so its loss is reported and not passed over.
    // A known object must persist in the zone and must not be one that goes when its group is
    // empty.
    return !object || (object->persistInZone && !object->destroyIfGroupEmpty);
}

}  // namespace brinehold
