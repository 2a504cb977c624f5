#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/WeaponShootPatternType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Where the shots of one volley land.
struct ShootingPatternData {
    std::string id;
    WeaponShootPatternType shootPattern = WeaponShootPatternType::Dot;
    int amountShoots = 0;
    float delayBetweenShoots = 0;
    /// Line patterns only, like the two distances.
    int amountColumns = 0;
    int distanceBetweenColumns = 0;
    float distanceBetweenShoots = 0;
    /// Circle patterns only, like the angle and the centre.
    float shootingCircleRadius = 0;
    float angleBetweenShoots = 0;
    bool includeCenter = false;
    /// Centred on the shooter.
    bool targetsSelf = false;

    JSON_RECORD(ShootingPatternData, id, shootPattern, amountShoots, delayBetweenShoots, amountColumns,
                distanceBetweenColumns, distanceBetweenShoots, shootingCircleRadius, angleBetweenShoots, includeCenter,
                targetsSelf);
};

TABLE_ROOT(ShootingPatternsDataRoot, ShootingPatternData);

}  // namespace brinehold
