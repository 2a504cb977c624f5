#pragma once

#include <string>

#include "data/records/sea/ZoneObjectData.h"
#include "platform/core/Variant.h"
#include "platform/core/Vector2.h"

namespace brinehold {

/// Fills a sea zone from its saved record or its map.
// TODO(sea): every operation.
class ZoneLevelObjectsLoaderSystem {
public:
    virtual ~ZoneLevelObjectsLoaderSystem() = default;

    float GetGroupSpawnTimer(const Ref<ZoneObjectData>& zoneObjectData, FloatRange& timeoutRange) {
        timeoutRange = zoneObjectData->groupSpawnTimeout;
        return timeoutRange.GetRange();
    }

    virtual void TriggerSpawnInZoneCommand(const std::string& /*objectId*/, const std::string& /*zoneLayerId*/,
                                           Vector2 /*position*/, bool /*calculatePosition*/, VariantMap /*payload*/) {}
};

}  // namespace brinehold
