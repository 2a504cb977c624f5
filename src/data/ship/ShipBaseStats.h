#pragma once

namespace brinehold {

struct RuntimeShipData;
struct ZoneObjectStatsData;

/// Gives the ship the values of a hull, with what its parts add, and repairs it fully.
void SetShipBaseStats(RuntimeShipData& ship, const ZoneObjectStatsData& hull, int partHp = 0, float partSpeed = 0);

}  // namespace brinehold
