#pragma once

#include <string>

#include "data/records/save/RuntimeZoneObjectData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "entities/GameEntity.h"
#include "platform/core/Variant.h"
#include "platform/core/Vector2.h"

namespace brinehold {

struct RuntimeProfileData;

/// Fills a sea zone from its saved record or its map.
// TODO(sea): every operation.
class ZoneLevelObjectsLoaderSystem {
public:
    void AddObjectInZone(const std::string& /*objectId*/, const std::string& /*levelId*/,
                         const std::string& /*zoneLayerId*/, Vector3 /*position*/) {}
    void AddObjectInZone(const std::string& /*objectId*/, const std::string& /*levelId*/,
                         const std::string& /*zoneLayerId*/, const std::string& /*nearbyObject*/, float /*offset*/) {}
    void AddOpponentInZone(const std::string& /*objectId*/, const std::string& /*levelId*/,
                           const std::string& /*zoneLayerId*/, Vector3 /*position*/,
                           const Ref<RuntimeProfileData>& /*opponentData*/) {}
    void AddFleetInvasionInZone(const std::string& /*objectId*/, const std::string& /*levelId*/,
                                const std::string& /*zoneLayerId*/, Vector3 /*position*/,
                                const std::string& /*invasionId*/) {}
    void RemoveZoneObject(const std::string& /*levelId*/,
                          const std::function<bool(const Ref<RuntimeZoneObjectData>&)>& /*predicate*/) {}
    void SpawnZoneObjects(const std::string& /*levelId*/) {}
    void SpawnSkirmishObjects(const std::string& /*levelId*/) {}
    Ref<RuntimeZoneObjectData> BuildRuntimeZoneObjectData(const Ref<GameEntity>& zoneEntity,
                                                          const std::string& /*levelId*/) {
        const auto record = MakeRef<RuntimeZoneObjectData>();
        record->id = zoneEntity->objectId();
        return record;
    }
    virtual ~ZoneLevelObjectsLoaderSystem() = default;

    float GetGroupSpawnTimer(const Ref<ZoneObjectData>& zoneObjectData, FloatRange& timeoutRange) {
        timeoutRange = zoneObjectData->groupSpawnTimeout;
        return timeoutRange.GetRange();
    }

    virtual void TriggerSpawnInZoneCommand(const std::string& /*objectId*/, const std::string& /*zoneLayerId*/,
                                           Vector2 /*position*/, bool /*calculatePosition*/, VariantMap /*payload*/) {}
};

}  // namespace brinehold
