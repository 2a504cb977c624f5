/*
 * Copies a hull's figures into a ship's record, adding the parts' hit points and speed to the base
 * values so that later boosts raise them too.
 */
#include "data/ship/ShipBaseStats.h"

#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "data/ship/RuntimeShipStrengthDataService.h"

namespace brinehold {

void SetShipBaseStats(RuntimeShipData& ship, const ZoneObjectStatsData& hull, int partHp, float partSpeed) {
    ship.MaxHp = hull.hp + static_cast<float>(partHp);
    ship.MaxHpCap = hull.hpCap;
    // Must follow both lines above, since the boosted maximum is worked out from `MaxHp` and
    // `MaxHpCap`.
    ship.CurrentHp = RuntimeShipStrengthDataService::CalculateShipMaxBoostedHp(ship);
    ship.MaxSpeed = hull.maxSpeed + partSpeed;
    ship.MaxSpeedCap = hull.maxSpeedCap;
    ship.MaxAcceleration = hull.acceleration;
    ship.MaxTurnSpeed = hull.turnSpeed;
    ship.MaxTurnAcceleration = hull.turnAcceleration;
}

}  // namespace brinehold
