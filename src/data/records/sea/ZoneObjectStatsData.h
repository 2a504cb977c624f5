#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/common/FloatRange.h"
#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// How a ship moves and fights. A ship can switch to other stats after a time or as it takes damage.
struct ZoneObjectStatsData {
    std::string statsId;
    std::string movementType;
    /// The AI settings that steer it.
    std::string aiTypeId;
    /// Seconds until it switches to nextStatDurationId.
    FloatRange statDuration;
    std::string nextStatDurationId;
    /// The share of its health at which it switches to nextStatHealthThresholdId.
    FloatRange statHealthThreshold;
    std::string nextStatHealthThresholdId;
    bool showHealthIndicator = false;
    bool activeCollider = false;
    bool isTargetable = false;
    bool isDamageable = false;
    float acceleration = 0;
    float turnAcceleration = 0;
    float turnSpeed = 0;
    float maxSpeed = 0;
    /// No boost takes it past this.
    float maxSpeedCap = 0;
    float hp = 0;
    /// No boost takes it past this.
    float hpCap = 0;
    /// Equipment ids and levels.
    std::vector<std::pair<std::string, int>> equipmentList;
    /// The groups it belongs to.
    std::vector<std::string> groupId;

    JSON_RECORD(ZoneObjectStatsData, statsId, movementType, aiTypeId, statDuration, nextStatDurationId,
                statHealthThreshold, nextStatHealthThresholdId, showHealthIndicator, activeCollider, isTargetable,
                isDamageable, acceleration, turnAcceleration, turnSpeed, maxSpeed, maxSpeedCap, hp, hpCap,
                equipmentList, groupId);
};

TABLE_ROOT(ZoneObjectStatsDataRoot, ZoneObjectStatsData);

}  // namespace brinehold
