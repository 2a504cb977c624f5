#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A stronghold at sea, which offers a ladder of ever harder battles.
struct StrongholdData {
    std::string strongholdId;
    /// Easiest first.
    std::vector<std::string> strongholdBattleIds;
    /// The upgrade that gives it its look from each pirate level on.
    std::vector<std::pair<int, std::string>> buildingLevelMap;
    std::string onDiscoverTutorialTrigger;

    JSON_RECORD(StrongholdData, strongholdId, strongholdBattleIds, buildingLevelMap, onDiscoverTutorialTrigger);
};

TABLE_ROOT(StrongholdDataRoot, StrongholdData);

}  // namespace brinehold
