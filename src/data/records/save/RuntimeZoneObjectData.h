#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/base/values/FloatVector3.h"
#include "data/records/common/FloatRange.h"
#include "platform/core/DateTime.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One object of a saved sea zone. An object uses only the members of the features it has.
struct RuntimeZoneObjectData {
    std::string id;
    std::uint64_t uniqueId = 0;
    std::string zoneLayerId;
    bool isConquered = false;

    // Its timer, in seconds.
    bool timedCommEnabled = false;
    std::int64_t TimeCommandExpireUnixTime = 0;
    float remainingTime = 0;
    float maxTime = 0;
    /// Cycles that ran out while the zone was not loaded.
    int repeatCommand = 0;

    // The map and group spawners.
    bool shownOnMap = false;
    bool isGroupSpawnerEmpty = false;
    std::optional<std::vector<std::uint64_t>> groupContainedUniqueIds;
    /// Fills its group as soon as the zone loads.
    bool forceSpawnGroup = false;
    int groupSpawnerCycleIndex = 0;

    // Position and condition.
    FloatVector3 worldPos;
    float currentHp = 0;
    /// The point it roams around.
    FloatVector3 AISpawnPos;
    std::optional<FloatRange> timeout;
    std::string displayName;

    // A tribe's voyage.
    std::string tribeId;
    float tribeTotalTime = 0;
    DateTime tribeLastTimeUpdated;
    float tribeRemainingTime = 0;
    std::string tribeSkirmishId;
    std::string tribeOriginIslandZoneId;
    FloatVector3 tribeOriginPosition;
    FloatVector3 tribeDestinationPosition;
    std::string tribeDestinationIslandZoneId;

    // Short-lived objects, opponents and invasions.
    bool isSessionVolatile = false;
    /// The launch during which it was saved.
    int sessionNumber = 0;
    std::string opponentId;
    std::string pvpSpawnPointOpponentId;
    std::string fleetInvasionId;
    std::string fleetInvasionSpawnPointInvasionId;
    bool isDiscovered = false;

    JSON_RECORD(RuntimeZoneObjectData, id, uniqueId, zoneLayerId, isConquered, timedCommEnabled,
                TimeCommandExpireUnixTime, remainingTime, maxTime, repeatCommand, shownOnMap, isGroupSpawnerEmpty,
                groupContainedUniqueIds, forceSpawnGroup, groupSpawnerCycleIndex, worldPos, currentHp, AISpawnPos,
                timeout, displayName, tribeId, tribeTotalTime, tribeLastTimeUpdated, tribeRemainingTime,
                tribeSkirmishId, tribeOriginIslandZoneId, tribeOriginPosition, tribeDestinationPosition,
                tribeDestinationIslandZoneId, isSessionVolatile, sessionNumber, opponentId, pvpSpawnPointOpponentId,
                fleetInvasionId, fleetInvasionSpawnPointInvasionId, isDiscovered);
};

}  // namespace brinehold
