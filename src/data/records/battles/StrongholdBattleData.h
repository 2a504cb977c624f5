/*
 * Ties a skirmish to the pirate level that unlocks it and to its challenges; its place on the
 * ladder comes from the order of ids in StrongholdData.
 */
#pragma once

#include <string>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One rung of a stronghold's ladder.
struct StrongholdBattleData {
    std::string id;
    std::string skirmishId;
    int unlockPirateLevel = 0;
    std::vector<std::string> challengeIds;

    JSON_RECORD(StrongholdBattleData, id, skirmishId, unlockPirateLevel, challengeIds);
};

TABLE_ROOT(StrongholdBattleDataRoot, StrongholdBattleData);

}  // namespace brinehold
