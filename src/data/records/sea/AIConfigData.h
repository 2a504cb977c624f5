#pragma once

#include <string>

#include "data/records/common/FloatRange.h"
#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The temperament of a computer-steered ship. Times are in seconds and distances in world units.
struct AIConfigData {
    std::string id;
    /// With the next three, bounds the random points it steers for.
    float minFrontRandomDistance = 0;
    float maxFrontRandomDistance = 0;
    float minSideRandomDistance = 0;
    float maxSideRandomDistance = 0;
    float fleeDistance = 0;
    float fleeFightMaxTime = 0;
    float roamRadius = 0;
    FloatRange roamThinkTime;
    /// It notices the player within this distance.
    float playerTargetRadius = 0;
    FloatRange fightThinkTime;
    FloatRange fightManoeuvreTime;
    FloatRange fightManoeuvreDuration;
    float fightManoeuvreDistance = 0;
    /// How far ahead of its target it lays a trail.
    float trailForwardDistance = 0;

    JSON_RECORD(AIConfigData, id, minFrontRandomDistance, maxFrontRandomDistance, minSideRandomDistance,
                maxSideRandomDistance, fleeDistance, fleeFightMaxTime, roamRadius, roamThinkTime, playerTargetRadius,
                fightThinkTime, fightManoeuvreTime, fightManoeuvreDuration, fightManoeuvreDistance,
                trailForwardDistance);
};

TABLE_ROOT(AIConfigDataRoot, AIConfigData);

}  // namespace brinehold
