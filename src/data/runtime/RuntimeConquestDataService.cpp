/*
 * Holds two separate things: the saved record with the conquered groups, and an in-memory registry
 * from zone layer to unlocked objects. TryAddConqueredObject changes only the first and
 * AddUnlockedObjectsByZone only the second, so a newly conquered group does not alter the answers
 * about layers and objects until its layer is registered too. Those answers come from the registry
 * alone and never load the record.
 */
#include "data/runtime/RuntimeConquestDataService.h"

#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "data/records/save/RuntimeConquestData.h"
#include "data/records/save/RuntimeZoneObjectData.h"
#include "data/store/DatabaseService.h"
#include "entities/GameEntity.h"
#include "entities/components/ZoneComponents.h"
#include "platform/core/Lists.h"

namespace brinehold {

Ref<RuntimeConquestData> RuntimeConquestDataService::GetRuntimeConquestData() {
    if (!record) {
        record = databaseService->Get<Ref<RuntimeConquestData>>(Constants::DB_KEY_RUNTIME_CONQUEST_DATA);
    }
    return record;
}

bool RuntimeConquestDataService::TryAddConqueredObject(const std::string& conqueredObject) {
    // A reference into the cached record, so the push below changes the record itself. No save is
    // requested here.
    std::vector<std::string>& groups = GetRuntimeConquestData()->conqueredConquestGroups;
    if (Lists::Contains(groups, conqueredObject)) {
        return false;
    }
    groups.push_back(conqueredObject);
    return true;
}

void RuntimeConquestDataService::AddUnlockedObjectsByZone(const std::string& zoneLayerId,
                                                          std::vector<std::string> objects) {
    if (zoneLayerId.empty()) {
        ErrorReporting::RecordException("[RuntimeConquestDataService] Empty key",
                                        "An empty zoneLayerId was sent to Unlocked Objects dictionary.");
        return;
    }
    // The first list of a layer stands and a second is not merged into it: after "z1" with {a},
    // adding "z1" with {b} leaves b unconquered. ClearUnlockedObjects has to come before a
    // rebuild.
    if (IsZoneLayerConquered(zoneLayerId)) {
        ErrorReporting::RecordException(
            "[RuntimeConquestDataService] Duplicate key.",
            "The key " + zoneLayerId + " was already present in \"UnlockedObjectsByZone\".");
        return;
    }
    unlockedObjectsByZone.Add(zoneLayerId, std::move(objects));
}

bool RuntimeConquestDataService::IsZoneLayerConquered(const std::string& zoneLayerId) const {
    // The key alone decides, so a layer registered with an empty list is conquered although it has
    // no conquered object.
    return unlockedObjectsByZone.contains(zoneLayerId);
}

bool RuntimeConquestDataService::IsObjectConquered(const std::string& zoneObjectId,
                                                   const std::string& zoneLayerId) const {
    // An object is found only under the layer it was registered with; an unknown layer gives
    // false.
    const std::vector<std::string>* objects = unlockedObjectsByZone.TryGet(zoneLayerId);
    return objects && Lists::Contains(*objects, zoneObjectId);
}

bool RuntimeConquestDataService::IsRuntimeZoneObjectConquered(const Ref<RuntimeZoneObjectData>& zoneObject) const {
    return IsObjectConquered(zoneObject->id, zoneObject->zoneLayerId);
}

bool RuntimeConquestDataService::IsEntityConquered(const Ref<GameEntity>& entity) const {
    // This test must come before belongsToZone() is read below.
    if (!entity->hasBelongsToZone()) {
        ErrorReporting::RecordException(
            "[RuntimeConquestDataService] Entity without assigned zone.",
            "Entity \"" + entity->objectId() + "\" can't perform a zone check without this component.");
        return false;
    }
    return IsObjectConquered(entity->objectId(), entity->belongsToZone().ZoneLayerId);
}

}  // namespace brinehold
