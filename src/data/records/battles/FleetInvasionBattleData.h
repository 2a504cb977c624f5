#pragma once

#include <string>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The waves of a fleet invasion.
struct FleetInvasionBattleData {
    std::string id;
    /// One skirmish for each wave.
    std::vector<std::string> skirmishList;

    JSON_RECORD(FleetInvasionBattleData, id, skirmishList);
};

TABLE_ROOT(FleetInvasionBattleDataRoot, FleetInvasionBattleData);

}  // namespace brinehold
